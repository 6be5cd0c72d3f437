#include "persistence/ScopedSaveStore.h"

#include "persistence/SaveManager.h"

ScopedSaveStore::ScopedSaveStore()
    : owned_(std::make_unique<platform::MemoryKeyValueStore>()),
      store_(owned_.get()),
      previous_(SaveManager::AttachedStore()) {
    SaveManager::AttachStore(store_);
}

ScopedSaveStore::ScopedSaveStore(platform::KeyValueStore& store)
    : store_(&store), previous_(SaveManager::AttachedStore()) {
    SaveManager::AttachStore(store_);
}

ScopedSaveStore::~ScopedSaveStore() { SaveManager::AttachStore(previous_); }
