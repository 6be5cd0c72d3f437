/*
 * Swaps the store and journal SaveManager uses in the constructor and swaps them back in the
 * destructor, so nested scopes must end in reverse order.
 */
#include "persistence/ScopedSaveStore.h"

#include "persistence/SaveManager.h"

// owned_ is declared before store_, so it already exists when store_ takes its pointer.
ScopedSaveStore::ScopedSaveStore()
    : owned_(std::make_unique<platform::MemoryKeyValueStore>()),
      store_(owned_.get()),
      previous_(SaveManager::AttachedStore()),
      previousJournal_(SaveManager::AttachedJournal()) {
    SaveManager::AttachStore(store_);
}

ScopedSaveStore::ScopedSaveStore(platform::KeyValueStore& store, MedalJournal* journal)
    : store_(&store), previous_(SaveManager::AttachedStore()), previousJournal_(SaveManager::AttachedJournal()) {
    SaveManager::AttachStore(store_, journal);
}

ScopedSaveStore::~ScopedSaveStore() { SaveManager::AttachStore(previous_, previousJournal_); }
