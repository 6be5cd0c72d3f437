#pragma once
// A simulator run held against the exact figures: each of the run's
// figures beside the exact one, with its standard error and how many of
// them it lies off. The standard errors come from the exact spread (the SD
// of a round, of a series, a binomial for rates and bins), so a figure that
// is right deviates by more than 4 of them about once in 16,000 figures.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ParSheet.h"
#include "SimStatistics.h"

namespace par {

struct ComparisonRow {
    std::string name;
    double simulated = 0;
    double exact = 0;
    double standardError = 0;  // of the simulated figure; 0: it must equal the exact one
    double deviation = 0;      // (simulated - exact) / standardError; 0 for an exact match
    bool judged = true;        // false: shown only (the largest win has no error)
};

std::vector<ComparisonRow> Compare(const ParSheet& sheet, const SimStatistics& run);
// Whether every judged row lies within `limit` standard errors.
bool Within(const std::vector<ComparisonRow>& rows, double limit);
std::string ComparisonText(const std::vector<ComparisonRow>& rows, double limit);
nlohmann::json ComparisonJson(const std::vector<ComparisonRow>& rows);

}  // namespace par
