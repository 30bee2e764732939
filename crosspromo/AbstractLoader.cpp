#include "crosspromo/AbstractLoader.h"

#include "di/Container.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaLoadersFactory.h"
#include "crosspromo/AppInfoLoadOperation.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "crosspromo/ResourceLoadOperation.h"

namespace plexa::Crosspromo {

template <class T>
void AbstractLoader<T>::Inject(di::Container& c) {
  _plexaDataHolder = c.TryResolve<PlexaDataHolder>();
  _crosspromoLoadManager = c.TryResolve<CrosspromoLoadManager>();
  _plexaLoadersFactory = c.TryResolve<PlexaLoadersFactory>();
}

template class AbstractLoader<AppInfoLoadOperation>;
template class AbstractLoader<ResourceLoadOperation>;

}  // namespace plexa::Crosspromo
