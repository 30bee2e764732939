#pragma once

namespace plexa {

class BackFillController {};

}  // namespace plexa
