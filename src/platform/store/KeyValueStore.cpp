#include "platform/store/KeyValueStore.h"

#include <exception>

#include "platform/core/Log.h"

namespace platform {

StoreTransaction::StoreTransaction(KeyValueStore& store, Durability durability)
    : store_(&store), uncaught_(std::uncaught_exceptions()) {
    if (durability == Durability::Relaxed) {
        store_->BeginRelaxedTransaction();
    } else {
        store_->BeginTransaction();
    }
}

StoreTransaction::StoreTransaction(KeyValueStore& store, CommitOrThrow) : store_(&store), uncaught_(kCommitOrThrow) {
    store_->BeginTransaction();
}

StoreTransaction::~StoreTransaction() {
    if (!store_) return;
    if (uncaught_ == kCommitOrThrow) {
        // Left without a commit: by an exception, as the form promises.
        if (store_->InTransaction()) store_->RollbackTransaction();
        return;
    }
    // An inner scope that rolled back has already ended the whole
    // transaction; acting again would throw out of a destructor.
    if (!store_->InTransaction()) {
        if (std::uncaught_exceptions() <= uncaught_) {
            Log::Error("StoreTransaction: an inner scope rolled the transaction back; this scope's writes are gone");
        }
        return;
    }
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
