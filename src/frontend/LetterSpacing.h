#pragma once
// Letter spacing for a label: widens the text by `spacing` hundredths of
// its font size per gap between letters, keeping the line's left edge,
// centre or right edge where its alignment puts it.
//
// ModifyMesh is the effect on a text mesh (six vertices per character, in
// the text's order, line breaks included): letter n of a line moves right by
// n x offset - (visible letters - 1) x offset x alignment factor (0 left, 0.5
// centre, 1 right). With useRichText on and a text that supports rich text,
// the tags of SupportedTagRegexPattersn are no letters: they are skipped
// without counting. The engine's labels lay out their own letters and
// support no rich text, so on a label the effect sets its letterSpacing to
// the same offset (tags then are letters like any other).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderTypes.h"

namespace platform {
class Text;
}

class LetterSpacing : public platform::Cloneable<LetterSpacing> {
public:
    static constexpr const char* SupportedTagRegexPattersn =
        "<b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|<material=.*?>|</material>";

    bool useRichText = false;

    float spacing() const { return m_spacing; }
    // A different value asks the label to lay itself out again.
    void SetSpacing(float value);

    void Awake() override { Apply(); }

    // The effect on the mesh of the label on the same object.
    void ModifyMesh(std::vector<platform::Vec3>& vertices) const;
    // The same for any text: `richText` says whether tags are recognised.
    static void ModifyVertices(std::string_view text, platform::TextAnchor alignment, float fontSize, float spacing,
                               bool richText, std::vector<platform::Vec3>& vertices);

private:
    void Apply();
    float m_spacing = 0;
};
