#include "services/DebugSeparatorLabel.h"

namespace services {

std::string DebugSeparatorLabel::GetString() const {
  std::string dashes = Separator;
  if (_title.empty()) return dashes;
  std::string padded = "  " + _title + "  ";
  // A title too long for the run shows without dashes rather than cutting more than there is.
  if (padded.size() >= dashes.size()) return padded;
  dashes.erase(0, padded.size());
  dashes.insert(dashes.size() / 2, padded);
  return dashes;
}

}  // namespace services
