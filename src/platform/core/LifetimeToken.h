#pragma once
// The shared control block behind weak handles. Every scene object and every
// component owns one; the engine sets `alive` to false the moment the thing is
// destroyed (before its memory goes), so handles read null from then on.
namespace platform {

struct LifetimeToken {
    bool alive = true;
};

}  // namespace platform
