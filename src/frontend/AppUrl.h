#pragma once
// A row of buttons that open the store pages of the maker's other apps. The
// pages are settings of the build (FrontendLinks::appPages, five at most);
// an empty one opens nothing, and every link goes through the link service,
// which opens http and https links only.
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class AppUrl : public platform::Cloneable<AppUrl> {
public:
    static constexpr int kApps = 5;

    // Opens app `urlNum`'s page (0 to 4); false when nothing was opened.
    bool OnClicAppButton(int urlNum);
};
