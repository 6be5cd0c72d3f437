/*
 * Scope guard that begins a store transaction on construction and ends it through an explicit call
 * or, failing that, in the destructor.
 */
#include "platform/KeyValueStore.h"

#include <exception>

namespace platform {

StoreTransaction::StoreTransaction(KeyValueStore& store)
    : store_(&store), uncaught_(std::uncaught_exceptions()) {
    store_->BeginTransaction();
}

StoreTransaction::~StoreTransaction() {
    if (!store_) return;
    // More exceptions in flight than at construction means this scope is being unwound; a plain
    // nonzero test would misjudge guards built during unwinding.
    if (std::uncaught_exceptions() > uncaught_) {
        store_->RollbackTransaction();
    } else {
        store_->CommitTransaction();
    }
}

void StoreTransaction::Commit() {
    if (store_) store_->CommitTransaction();
    store_ = nullptr;
}

void StoreTransaction::Rollback() {
    if (store_) store_->RollbackTransaction();
    store_ = nullptr;
}

}  // namespace platform
