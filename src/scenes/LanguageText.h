#pragma once
// Writes a label's text in the stored language (0 Japanese, 1 English)
// whenever its object is shown; another stored value leaves the text as it
// was. For labels of scene content that no component writes.
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class LanguageText : public platform::Cloneable<LanguageText> {
public:
    std::string japanese;
    std::string english;

    void OnEnable() override;
};
