#pragma once
// Two machine models' figures side by side: what a tuning step changed.
//
// Each model's sheet is worked out in a process of its own (the rules read
// one installed model, and the evaluation keeps tables it derived from the
// first one it saw), then the two sheets' JSON (ParReport::Json) are held
// figure by figure: every headline figure, the spins awarded, the win
// distribution's bins and each notice's odds, with B's difference from A.
// A figure only one sheet has (a notice the other never shows) is kept with
// the other side empty.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace par {

struct ModelFigure {
    std::string name;
    std::optional<double> a, b;
};

// The figures of two sheets' JSON, in the order of A's sheet (then what
// only B has).
std::vector<ModelFigure> CompareModelSheets(const nlohmann::json& a, const nlohmann::json& b);

std::string ModelComparisonText(const nlohmann::json& a, const nlohmann::json& b,
                                const std::vector<ModelFigure>& figures);
nlohmann::json ModelComparisonJson(const nlohmann::json& a, const nlohmann::json& b,
                                   const std::vector<ModelFigure>& figures);

// Works out `sheet` (the JSON of the sheets wanted) under each model file,
// each in a child process, both at once, and returns the two. A file that
// is refused ends the program with exit code 2 (the message naming the
// file, the table and the row) before anything is worked out; a child that
// fails gives nothing and its reason in `error`.
std::optional<std::pair<nlohmann::json, nlohmann::json>> ModelSheets(const std::filesystem::path& a,
                                                                     const std::filesystem::path& b,
                                                                     const std::function<nlohmann::json()>& sheet,
                                                                     std::string& error);

}  // namespace par
