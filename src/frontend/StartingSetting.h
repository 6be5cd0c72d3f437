#pragma once
// The first language: when its scene starts and no language is stored yet,
// the system language decides (Japanese stores 0, every other language 1,
// English). A stored language is never replaced. The title scene holds it as
// its first component, so it runs before any text is chosen by language.
#include <functional>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/services/SystemInfo.h"

class StartingSetting : public platform::Cloneable<StartingSetting> {
public:
    // Where the system language comes from (the locale; tests replace it).
    std::function<platform::SystemLanguage()> systemLanguage = &platform::SystemInfo::Language;

    void Start() override;
};
