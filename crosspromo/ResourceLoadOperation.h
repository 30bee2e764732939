#pragma once
#include <string>

#include "crosspromo/AbstractLoadOperation.h"

namespace plexa {

/// One medium: its download path and where it goes under the cache folder.
class ResourceLoadOperation : public AbstractLoadOperation {
 public:
  ResourceLoadOperation(std::string url, std::string savePath) : _url(std::move(url)), _savePath(std::move(savePath)) {}
  const std::string& Url() const { return _url; }
  const std::string& SavePath() const { return _savePath; }

 private:
  std::string _url;
  std::string _savePath;
};

}  // namespace plexa
