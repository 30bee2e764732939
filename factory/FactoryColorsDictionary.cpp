/*
 * Loads three tables, two of names and one of colours, and answers lookups by scanning them from
 * the top. Rows are matched on plain integers, so the numbers in the tables have to agree with the
 * values of the colour enums.
 */
#include "factory/FactoryColorsDictionary.h"

#include <stdexcept>

#include "engine/Log.h"
#include "factory/FactoryTableLoader.h"

namespace factory {

namespace {
// A missing key or a value that is not a number throws inside the JSON library; 256 or -1 throws
// here.
int ReadByte(const nlohmann::json& j, const char* name) {
  const int v = j.at(name).get<int>();
  if (v < 0 || v > 255) throw std::out_of_range(std::string("colour byte \"") + name + "\" is outside 0..255");
  return v;
}

std::string NameOf(const std::vector<AbstractData>& rows, int id) {
  for (const auto& row : rows)
    if (row._id == id) return row._description;
  return {};
}
}  // namespace

engine::Color FactoryColorData::Color() const {
  // A byte of 51 becomes 0.2 and 255 becomes 1.
  return {static_cast<float>(_color.r) / 255.0f, static_cast<float>(_color.g) / 255.0f,
          static_cast<float>(_color.b) / 255.0f, static_cast<float>(_color.a) / 255.0f};
}

void from_json(const nlohmann::json& j, FactoryColorData& d) {
  // Each key is required, so the defaults in the struct never stand in for a missing one.
  j.at("_colorId").get_to(d._colorId);
  j.at("_colorSet").get_to(d._colorSet);
  const nlohmann::json& c = j.at("_color");
  d._color = {ReadByte(c, "r"), ReadByte(c, "g"), ReadByte(c, "b"), ReadByte(c, "a")};
}

FactoryColorsDictionary::FactoryColorsDictionary()
    : _colorBindings(FactoryTableLoader::Load<AbstractData>("Configs/FactoryColorsId")),
      _colorSetBindings(FactoryTableLoader::Load<AbstractData>("Configs/FactoryColorsSet")),
      _colorsData(FactoryTableLoader::Load<FactoryColorData>("Configs/FactoryColorsConfig")) {}

// The pointer leads into the dictionary's own rows and must not outlive it. The use comes first
// and the colour second; both are ints, so swapped arguments would still compile.
const FactoryColorData* FactoryColorsDictionary::GetColor(int colorSet, int colorId) const {
  for (const auto& row : _colorsData)
    if (row._colorId == colorId && row._colorSet == colorSet) return &row;
  engine::Log::Error("Не найден " + std::to_string(colorSet) + " цвет для " + std::to_string(colorId));
  return nullptr;
}

std::string FactoryColorsDictionary::GetColorNameById(int colorId) const { return NameOf(_colorBindings, colorId); }

std::string FactoryColorsDictionary::GetColorSetNameById(int colorSetId) const {
  return NameOf(_colorSetBindings, colorSetId);
}

}  // namespace factory
