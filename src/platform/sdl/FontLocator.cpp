/*
 * Turns a fontconfig pattern into the path of an installed font file. The pattern is parsed,
 * completed with configured and default values and matched, and the match is dropped if it lacks a
 * language the pattern asked for. The label lookups build on that: one tries Japanese before a
 * general sans-serif, the other keeps its Latin choice for the rest of the run.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace platform::sdl {
namespace {

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

}  // namespace

std::filesystem::path FontLocator::Find(std::string_view pattern) {
    // A private configuration instead of fontconfig's process-wide one, so
    // nothing is left allocated behind the call.
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) return {};
    const std::string text(pattern);
    std::unique_ptr<FcPattern, PatternDeleter> query(FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
    if (!query) return {};
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration's rules and the defaults.
    FcConfigSubstitute(config.get(), query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());

    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(config.get(), query.get(), &result));
    if (!match || result != FcResultMatch) return {};

    // fontconfig always answers with something; check the language it was asked for.
    FcLangSet* wanted = nullptr;
    if (FcPatternGetLangSet(query.get(), FC_LANG, 0, &wanted) == FcResultMatch && wanted) {
        FcLangSet* has = nullptr;
        if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &has) != FcResultMatch || !has) return {};
        FcStrSet* langs = FcLangSetGetLangs(wanted);
        FcStrList* list = FcStrListCreate(langs);
        bool covered = true;
        while (FcChar8* lang = FcStrListNext(list)) {
            // Only a different language counts as uncovered; the same language for another
            // territory passes.
            if (FcLangSetHasLang(has, lang) == FcLangDifferentLang) covered = false;
        }
        // No guard owns the list and the set, so they are released before the early return below.
        FcStrListDone(list);
        FcStrSetDestroy(langs);
        if (!covered) return {};
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    // The string belongs to `match`, so the path copies it before the pattern is destroyed.
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

const std::filesystem::path& FontLocator::FindForLatinLabels() {
    static const std::filesystem::path found = [] {
        const char* setting = std::getenv("DARTSBAR_LATIN_FONT");
        const std::string pattern = setting && *setting ? setting : "DejaVu Sans Condensed:style=Bold:lang=en";
        // The test below repeats the lookup with proportional spacing demanded: the same file
        // twice means the first match stands, another file switches to the general sans-serif.
        std::filesystem::path file = Find(pattern);
        // A monospaced match would look no better than the Japanese font's letters.
        if (file.empty() || Find(pattern + ":spacing=proportional") != file) file = Find("sans-serif:lang=en:spacing=proportional");
        return file;
    }();
    return found;
}

std::filesystem::path FontLocator::FindForLabels() {
    if (auto ja = Find(":lang=ja"); !ja.empty()) return ja;
    return Find("sans-serif");
}

}  // namespace platform::sdl
