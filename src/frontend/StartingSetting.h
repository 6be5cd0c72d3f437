#pragma once
// The first language: when its scene starts and no language is stored yet,
// the system language decides (Japanese stores 0, every other language 1,
// English). A stored language is never replaced. The title and option scenes
// hold it as their first component; every scene's builder also makes the
// choice before it writes a text (SceneCatalog).
#include <functional>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/services/SystemInfo.h"

class StartingSetting : public platform::Cloneable<StartingSetting> {
public:
    // Where the system language comes from (the locale; tests replace it).
    std::function<platform::SystemLanguage()> systemLanguage = &platform::SystemInfo::Language;

    void Start() override;

    // The same choice, for a scene's builder to make before it writes any
    // text: every scene can be the first one a player sees (--scene, or a
    // start straight into the game). Without a save store it does nothing.
    static void ChooseFirstLanguage(const std::function<platform::SystemLanguage()>& systemLanguage =
                                        &platform::SystemInfo::Language);
};
