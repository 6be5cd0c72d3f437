#pragma once
// The version label: "version " and the program's version string (the one
// of the build, shared by --version, the logs and every screen).
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/services/SystemInfo.h"
#include "platform/ui/Text.h"

class VersionText : public platform::Cloneable<VersionText> {
public:
    platform::Text* versionText = nullptr;  // the label on the same object unless set

    void Awake() override {
        if (!versionText) versionText = GetComponent<platform::Text>();
        if (versionText) versionText->text = "version " + std::string(platform::SystemInfo::VersionText());
    }
};
