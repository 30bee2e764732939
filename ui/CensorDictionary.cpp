#include "ui/CensorDictionary.h"

#include <utility>

namespace ui {

namespace {

using Spellings = std::vector<std::u32string>;

// Reads as the word is spelled: Spell(U"п").OneOf({U"и", U"е"}).Then(U"зд").
class Spell {
 public:
  explicit Spell(std::u32string letters) { Then(std::move(letters)); }
  Spell& Then(std::u32string letters) {
    fragment_.steps.push_back({std::move(letters)});
    return *this;
  }
  Spell& OneOf(Spellings spellings) {
    fragment_.steps.push_back(std::move(spellings));
    return *this;
  }
  Spell& Before(CensorLookahead lookahead) {
    fragment_.lookahead = lookahead;
    return *this;
  }
  operator CensorFragment() const { return fragment_; }

 private:
  CensorFragment fragment_;
};

constexpr CensorLookahead kConsonant = CensorLookahead::Consonant;
constexpr CensorLookahead kVowel = CensorLookahead::Vowel;

// Look-alikes are kept to what is commonly typed in place of a letter; each extra one
// costs false alarms on ordinary Latin words (n for п, for instance, catches "Jones").
const std::u32string& LookAlikes(char32_t letter) {
  static const std::u32string none;
  struct Entry {
    char32_t letter;
    std::u32string alikes;
  };
  static const Entry table[] = {
      {U'а', U"a"},   {U'б', U"b6"},  {U'в', U"vb"},  {U'г', U"g"},   {U'д', U"d"},   {U'е', U"eё"},
      {U'ё', U"eе"},  {U'ж', U"j"},   {U'з', U"z3"},  {U'и', U"iu"},  {U'й', U"iyj"}, {U'к', U"k"},
      {U'л', U"l"},   {U'м', U"m"},   {U'н', U"nh"},  {U'о', U"o0"},  {U'п', U"p"},   {U'р', U"pr"},
      {U'с', U"cs"},  {U'т', U"t"},   {U'у', U"yu"},  {U'ф', U"f"},   {U'х', U"xh"},  {U'ц', U"c"},
      {U'ч', U"4"},   {U'ш', U"w"},   {U'щ', U"w"},   {U'ъ', U"b"},   {U'ы', U"y"},   {U'ь', U"b"},
      {U'э', U"e"},   {U'ю', U"u"},
  };
  for (const Entry& e : table)
    if (e.letter == letter) return e.alikes;
  return none;
}

}  // namespace

bool CensorDictionary::LetterMatches(char32_t letter, char32_t c) {
  return c == letter || LookAlikes(letter).find(c) != std::u32string::npos;
}

bool CensorDictionary::InLookahead(CensorLookahead lookahead, char32_t c) {
  static const std::u32string vowels = U"аеёиоуыэюя";
  static const std::u32string consonants = U"бвгджзйклмнпрстфхцчшщ";
  if (lookahead == CensorLookahead::None) return true;
  for (char32_t letter : lookahead == CensorLookahead::Vowel ? vowels : consonants)
    if (LetterMatches(letter, c)) return true;
  return false;
}

const std::vector<CensorFragment>& CensorDictionary::Pretex() {
  // "с" and "в" only before a consonant: before a vowel they would read "себя" and "веб";
  // the forms with the hard sign cover the vowel-led stems.
  static const std::vector<CensorFragment> list = {
      Spell(U"за"),   Spell(U"на"),   Spell(U"по"),   Spell(U"до"),   Spell(U"вы"),
      Spell(U"у"),    Spell(U"о"),    Spell(U"об"),   Spell(U"объ"),  Spell(U"от"),
      Spell(U"отъ"),  Spell(U"из"),   Spell(U"изъ"),  Spell(U"ис"),   Spell(U"вз"),
      Spell(U"взъ"),  Spell(U"раз"),  Spell(U"разъ"), Spell(U"рас"),  Spell(U"с").Before(kConsonant),
      Spell(U"съ"),   Spell(U"в").Before(kConsonant), Spell(U"въ"),   Spell(U"под"),  Spell(U"подъ"),
      Spell(U"над"),  Spell(U"надъ"), Spell(U"при"),  Spell(U"про"),  Spell(U"пере"),
      Spell(U"недо"), Spell(U"не"),   Spell(U"ни"),   Spell(U"без"),  Spell(U"бес"),
      Spell(U"мозго"), Spell(U"пол"),
  };
  return list;
}

const std::vector<CensorFragment>& CensorDictionary::Badwords() {
  // Stems shared with ordinary words demand the vowel their obscene forms go on with
  // ("мудак" but not "мудрый", "сука" but not "сукно").
  static const std::vector<CensorFragment> list = {
      Spell(U"ху").OneOf({U"й", U"е", U"я", U"ю", U"и"}),
      Spell(U"п").OneOf({U"и", U"е"}).Then(U"зд"),
      Spell(U"еб"),
      Spell(U"бля"),
      Spell(U"муд").Before(kVowel),
      Spell(U"залуп"),
      Spell(U"г").OneOf({U"а", U"о"}).Then(U"ндон"),
      Spell(U"шлюх"),
      Spell(U"сук").Before(kVowel),
      Spell(U"дроч"),
      Spell(U"пид").OneOf({U"ор", U"ар", U"р"}),
      Spell(U"г").OneOf({U"о", U"а"}).Then(U"вн"),
      Spell(U"жоп"),
      Spell(U"шалав"),
      Spell(U"курв"),
      Spell(U"долбо").Before(kVowel),
      Spell(U"мраз"),
  };
  return list;
}

}  // namespace ui
