#pragma once

namespace core {

enum class DeviceType { none = 0, phone = 1, tablet = 2 };

}  // namespace core
