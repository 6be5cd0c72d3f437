/*
 * Works out the result sheets of two machine models and puts them side by side as text or JSON.
 * ModelSheets reads both model files, then runs the caller's sheet function in one forked child
 * per model, so that each installs its model in its own process memory, and takes the JSON back
 * through a pipe. CompareModelSheets flattens the pair into named figures with an optional value
 * per side. ModelComparisonText and ModelComparisonJson both render that one list.
 */
#include "ModelComparison.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "TextFormat.h"
#include "rules/MachineModel.h"

namespace par {

namespace {


// The headline figures, in the order the text sheet gives them.
constexpr std::pair<const char*, const char*> kFigures[] = {
    {"rtp", "return to player"},
    {"rtp_base", "base game lines"},
    {"rtp_free", "free spins"},
    {"rtp_scatter", "scatter pays"},
    {"hit_frequency", "hit frequency"},
    {"free_spin_trigger_rate", "free spin award"},
    {"free_spin_trigger_one_in", "free spins 1 in"},
    {"retrigger_per_free_spin", "retrigger per free spin"},
    {"free_spin_mean_win_x_bet", "mean free spin win, x bet"},
    {"mean_series_length", "mean series, spins"},
    {"sd_series_length", "SD of a series, spins"},
    {"mean_series_win_x_bet", "mean series win, x bet"},
    {"sd_series_win_x_bet", "SD of a series win, x bet"},
    {"free_spins_per_round", "free spins per round"},
    {"sd_x_bet", "SD of a round, x bet"},
    {"volatility_index_90", "volatility index 90 %"},
    {"volatility_index_95", "volatility index 95 %"},
    {"largest_paid_spin_x_bet", "largest paid spin, x bet"},
    {"largest_paid_spin_probability", "largest paid spin, probability"},
    {"largest_free_spin_x_bet", "largest free spin, x bet"},
    {"largest_free_spin_probability", "largest free spin, probability"},
    {"largest_round_without_retrigger_x_bet", "largest round without retrigger"},
};

// A missing key and a value that is not a number, null included, both give nullopt, which the text
// shows as "-" and the JSON as null.
std::optional<double> Number(const nlohmann::json& j, const std::string& key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// Bin names ("0", "<0.5", "0.5-1", ">=5000") in the order of their edges.
double BinOrder(const std::string& name) {
    // Below the 0 given to "<0.5", so the bin of exact zeros comes first.
    if (name == "0") return -1;
    if (name.rfind("<", 0) == 0) return 0;
    // atof stops where the number ends, so "0.5-1" sorts at 0.5; ">=5000" has its two signs
    // skipped and sorts at 5000.
    return std::atof(name.c_str() + (name.rfind(">=", 0) == 0 ? 2 : 0));
}

// The union of both sides, so a bin that only one sheet has still gets a row.
std::vector<std::string> BinNames(const nlohmann::json& a, const nlohmann::json& b, const char* key) {
    std::set<std::string> names;
    for (const nlohmann::json* j : {&a, &b}) {
        if (const auto it = j->find(key); it != j->end() && it->is_object()) {
            for (const auto& [name, value] : it->items()) names.insert(name);
        }
    }
    std::vector<std::string> out(names.begin(), names.end());
    // The set hands the names over in text order, where "10" stands before "2"; sorting by the
    // lower edge puts that right.
    std::stable_sort(out.begin(), out.end(),
                     [](const std::string& x, const std::string& y) { return BinOrder(x) < BinOrder(y); });
    return out;
}

// A notice row's figure, by the notice's name.
std::optional<double> NoticeFigure(const nlohmann::json& sheet, const char* table, const std::string& notice,
                                   const char* key) {
    const auto it = sheet.find(table);
    if (it == sheet.end() || !it->is_array()) return std::nullopt;
    for (const nlohmann::json& row : *it) {
        // The first row of that name decides, even when it lacks the figure.
        if (row.value("name", "") == notice) return Number(row, key);
    }
    return std::nullopt;
}

// Appends the rows of one pair of sheets in a fixed order: headline figures, awards, win
// distributions, notices. The prefix keeps the names of a nested sheet's rows apart from the main
// ones.
void AddSheet(std::vector<ModelFigure>& out, const nlohmann::json& a, const nlohmann::json& b,
              const std::string& prefix) {
    for (const auto& [key, name] : kFigures) {
        ModelFigure f{prefix + name, Number(a, key), Number(b, key)};
        // A figure that only one sheet has is kept with the other side empty; one that neither has
        // is dropped.
        if (f.a || f.b) out.push_back(f);
    }
    for (const char* awarded : {"spins_awarded"}) {
        for (const std::string& n : BinNames(a, b, awarded)) {
            // operator[] on a const json must not be given a missing key, hence the contains test
            // for each side.
            out.push_back({prefix + n + " spins awarded", a.contains(awarded) ? Number(a[awarded], n) : std::nullopt,
                           b.contains(awarded) ? Number(b[awarded], n) : std::nullopt});
        }
    }
    for (const auto& [key, name] : {std::pair{"win_distribution", "round wins"},
                                    std::pair{"win_distribution_fine", "round wins (finer)"}}) {
        for (const std::string& bin : BinNames(a, b, key)) {
            out.push_back({prefix + name + " " + bin + " x bet", a.contains(key) ? Number(a[key], bin) : std::nullopt,
                           b.contains(key) ? Number(b[key], bin) : std::nullopt});
        }
    }
    for (const auto& [table, name, mean] : {std::tuple{"paid_spin_notices", "paid spin", "mean_round_x_bet"},
                                            std::tuple{"free_spin_notices", "free spin", "mean_win_x_bet"}}) {
        // A vector instead of a set keeps the sheets' own order: A's notices first, then those
        // only B has.
        std::vector<std::string> notices;
        for (const nlohmann::json* sheet : {&a, &b}) {
            const auto it = sheet->find(table);
            if (it == sheet->end() || !it->is_array()) continue;
            for (const nlohmann::json& row : *it) {
                const std::string n = row.value("name", "");
                if (std::find(notices.begin(), notices.end(), n) == notices.end()) notices.push_back(n);
            }
        }
        for (const std::string& n : notices) {
            out.push_back({prefix + name + " " + n + ": seen per spin", NoticeFigure(a, table, n, "seen"),
                           NoticeFigure(b, table, n, "seen")});
            // The two tables keep their mean under different keys, and the label follows the key:
            // a paid spin is measured by its whole round, a free spin by its own win.
            out.push_back({prefix + name + " " + n + ": " + (std::string(mean) == "mean_win_x_bet" ? "mean win" : "mean round"),
                           NoticeFigure(a, table, n, mean), NoticeFigure(b, table, n, mean)});
        }
    }
}

// The digest tells two models apart when their files share a name, since the folder is dropped.
std::string Side(const nlohmann::json& sheet) {
    const std::string file = std::filesystem::path(sheet.value("model", std::string())).filename().string();
    return file + " (digest " + sheet.value("model_digest", std::string()) + ")";
}

std::string Value(const std::optional<double>& v) { return v ? Format("%.12g", *v) : std::string("-"); }

// Reads everything from `fd` until its end.
std::string ReadAll(int fd) {
    std::string out;
    char buffer[65536];
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            // End of file and a real read error both stop here, so the caller may get a shortened
            // text; only an interrupted read is tried again.
            break;
        }
    }
    return out;
}

}  // namespace

std::vector<ModelFigure> CompareModelSheets(const nlohmann::json& a, const nlohmann::json& b) {
    std::vector<ModelFigure> out;
    AddSheet(out, a, b, "");
    // Lives as long as the AddSheet call below, because held returns a reference to it.
    const nlohmann::json none = nlohmann::json::object();
    const auto held = [&](const nlohmann::json& j) -> const nlohmann::json& {
        const auto it = j.find("held_wilds_on");
        return it != j.end() && it->is_object() ? *it : none;
    };
    // One sheet with this section is enough; the other side is then an empty object and all its
    // figures are missing.
    if (a.contains("held_wilds_on") || b.contains("held_wilds_on")) AddSheet(out, held(a), held(b), "held wilds on: ");
    return out;
}

std::string ModelComparisonText(const nlohmann::json& a, const nlohmann::json& b,
                                const std::vector<ModelFigure>& figures) {
    std::string out = "dartsbar-par: two machine models side by side\n";
    out += "  A  " + Side(a) + "\n  B  " + Side(b) + "\n";
    out += Format("  %-52s %20s %20s %16s %10s\n", "", "A", "B", "B - A", "relative");
    for (const ModelFigure& f : figures) {
        // Both stay "-" when a side is missing; the relative change also does when A is 0, as
        // there is nothing to divide by.
        std::string difference = "-", relative = "-";
        if (f.a && f.b) {
            difference = Format("%+.6g", *f.b - *f.a);
            // With A 0.95 and B 0.96 the difference is +0.01 and this gives +1.053 %. Dividing by
            // the absolute value keeps the sign that of B - A.
            if (*f.a != 0) relative = Format("%+.3f %%", 100 * (*f.b - *f.a) / std::fabs(*f.a));
            // Equal to the last digits a sum's order can change.
            if (std::fabs(*f.b - *f.a) <= 1e-12 * std::max(std::fabs(*f.a), std::fabs(*f.b))) {
                // Two zeros land here too: the bound is then 0 and the test allows equality.
                difference = "same", relative = "";
            }
        }
        out += Format("  %-52s %20s %20s %16s %10s\n", f.name.c_str(), Value(f.a).c_str(), Value(f.b).c_str(),
                      difference.c_str(), relative.c_str());
    }
    return out;
}

nlohmann::json ModelComparisonJson(const nlohmann::json& a, const nlohmann::json& b,
                                   const std::vector<ModelFigure>& figures) {
    nlohmann::json rows = nlohmann::json::array();
    for (const ModelFigure& f : figures) {
        // Each row carries all four keys, null where a side is missing. The difference is the raw
        // one, without the "same" rounding of the text form.
        nlohmann::json row{{"name", f.name}, {"a", nullptr}, {"b", nullptr}, {"difference", nullptr}};
        if (f.a) row["a"] = *f.a;
        if (f.b) row["b"] = *f.b;
        if (f.a && f.b) row["difference"] = *f.b - *f.a;
        rows.push_back(row);
    }
    auto side = [](const nlohmann::json& j) {
        return nlohmann::json{{"model", j.value("model", std::string())},
                              {"model_digest", j.value("model_digest", std::string())}};
    };
    return {{"a", side(a)}, {"b", side(b)}, {"figures", rows}};
}

// Gives the sheets in the order a, b, or nullopt with the reason in error. The caller must pass
// error in empty, since any text in it counts as a failure. A refused model file does not return
// at all but ends the process.
std::optional<std::pair<nlohmann::json, nlohmann::json>> ModelSheets(const std::filesystem::path& a,
                                                                     const std::filesystem::path& b,
                                                                     const std::function<nlohmann::json()>& sheet,
                                                                     std::string& error) {
    // Both files are read and checked before anything is worked out.
    std::optional<machine_model::Model> models[2];
    const std::filesystem::path* files[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        std::string refused;
        models[i] = machine_model::Read(*files[i], refused);
        if (!models[i]) {
            std::fprintf(stderr, "dartsbar-par: the machine model is refused: %s\n", refused.c_str());
            std::exit(machine_model::kRefusedExitCode);
        }
    }
    // fork copies the stdio buffers, so output still waiting in them could be printed a second
    // time by a child.
    std::fflush(nullptr);
    // -1 marks a side that was never started; the collecting loop skips it.
    pid_t children[2] = {-1, -1};
    int pipes[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        int fd[2];
        if (pipe(fd) != 0) {
            error = "cannot make a pipe";
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(fd[0]);
            int code = 0;
            try {
                // Changes only this child's copy of the process, so the two models never meet.
                machine_model::Install(*models[i]);
                const std::string text = sheet().dump();
                for (std::size_t at = 0; at < text.size();) {
                    // A pipe may take only part of the text, so writing goes on from where the
                    // last call stopped.
                    const ssize_t n = write(fd[1], text.data() + at, text.size() - at);
                    if (n < 0 && errno == EINTR) continue;
                    if (n <= 0) {
                        code = 1;
                        break;
                    }
                    at += static_cast<std::size_t>(n);
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "dartsbar-par: %s: %s\n", files[i]->c_str(), e.what());
                code = 1;
            }
            // _exit leaves out the exit handlers and static destructors, which belong to the
            // parent.
            _exit(code);
        }
        // Closed before the next fork and before any reading: while a copy of the write end stayed
        // open, ReadAll would never see the end of the pipe.
        close(fd[1]);
        if (child < 0) {
            close(fd[0]);
            // A first child already running is still collected below.
            error = "cannot start the work for " + files[i]->string();
            break;
        }
        children[i] = child;
        pipes[i] = fd[0];
    }
    nlohmann::json sheets[2];
    for (int i = 0; i < 2; ++i) {
        if (pipes[i] < 0) continue;
        // Read to the end before waiting: a child whose sheet is larger than the pipe holds blocks
        // in write until it is drained, and waitpid would then never return.
        const std::string text = ReadAll(pipes[i]);
        close(pipes[i]);
        int status = 0;
        while (waitpid(children[i], &status, 0) < 0 && errno == EINTR) {
        }
        // After a failure the remaining child is still drained and reaped, and the first error is
        // the one reported.
        if (!error.empty()) continue;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            error = "working out the figures of " + files[i]->string() + " failed";
            continue;
        }
        // With exceptions turned off, a broken text gives a discarded value instead of a throw.
        sheets[i] = nlohmann::json::parse(text, nullptr, false);
        if (sheets[i].is_discarded()) error = "the figures of " + files[i]->string() + " did not come back whole";
    }
    if (!error.empty()) return std::nullopt;
    return std::pair{std::move(sheets[0]), std::move(sheets[1])};
}

}  // namespace par
