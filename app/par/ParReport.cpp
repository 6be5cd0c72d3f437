// Sections: number formats; text; JSON; the report page and its charts;
// the simulator trace.
#include "ParReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "LotteryMachine.h"
#include "ParDesign.h"
#include "SimKeyValueStore.h"
#include "SimRound.h"
#include "SimRunner.h"
#include "SimStatistics.h"
#include "TextFormat.h"

namespace par {

namespace {

// ---- number formats ------------------------------------------------------------

const char* kPartNames[kPartCount] = {"return to player", "base game lines", "free spins", "scatter pays"};
// Indexed by the same part numbers as kPartNames, so the two arrays have to keep one order. Json
// uses each entry twice, once bare for the return and once with "_sd_x_bet" appended for its
// standard deviation. Changing an entry renames fields for whoever reads the JSON.
const char* kPartKeys[kPartCount] = {"rtp", "rtp_base", "rtp_free", "rtp_scatter"};

// Narrows for printf-style formats: %f and %g take a double, and handing them a long double
// through variadic arguments is undefined behaviour. The few places that print with %Le pass the
// long double as it is and must not be wrapped in this.
double D(long double v) { return static_cast<double>(v); }

// The model a sheet is of, as its title names it: the shipped one, or
// another by its file name; with its digest either way.
std::string ModelTitle(const ParSheet& s) {
    // Keeps only the last component of the path, so a sheet of "models/a.json" is titled "a.json"
    // and the folder does not show in the report. The full path still goes into the JSON as
    // "model".
    const std::string file = std::filesystem::path(s.modelFile).filename().string();
    return Format("%s model %s (digest %s)", s.shippedModel ? "the shipped machine" : "machine", file.c_str(),
                  s.modelDigest.c_str());
}
// Turns a probability into odds, so 0.004 reads "1 in 250.00". The test comes before the division,
// so a zero chance gives the word "never" instead of an infinite figure.
std::string OneIn(long double p) { return p > 0 ? Format("1 in %.2f", D(1 / p)) : "never"; }

// Machine-readable counterpart of NoticeText. Chances stay fractions of one here, while the text
// and the page multiply them by 100, and mean scores are divided by kScorePerTotalBet to become
// multiples of the total bet.
nlohmann::json Rows(const std::vector<NoticeRow>& rows) {
    nlohmann::json out = nlohmann::json::array();
    for (const NoticeRow& r : rows) {
        // The mean round is written for free spin rows as well; the text and HTML tables drop that
        // column when they are told the rows are not of a paid spin.
        out.push_back({{"name", r.name},
                       {"seen", D(r.seen)},
                       {"win", D(r.win)},
                       {"award", D(r.award)},
                       {"mean_win_x_bet", D(r.meanScore / SimStatistics::kScorePerTotalBet)},
                       {"mean_round_x_bet", D(r.meanRound / SimStatistics::kScorePerTotalBet)}});
    }
    return out;
}

// Lays the rows out in fixed-width columns. With paid set, both the header and each row gain a
// last column for the mean round, so the two conditions must change together or the columns no
// longer line up.
std::string NoticeText(const std::vector<NoticeRow>& rows, bool paid) {
    std::string out = Format("    %-30s %12s %9s %9s %12s%s\n", "", "seen/spin", "win", "award", "mean win",
                             paid ? "   mean round" : "");
    for (const NoticeRow& r : rows) {
        // The c_str() pointers taken from temporary strings here stay valid because temporaries
        // live until the end of the full expression, which is after Format has returned. Storing
        // such a pointer in a variable first would leave it dangling.
        out += Format("    %-30s %12.6f %8.2f%% %8.2f%% %10.3f x%s\n", r.name.c_str(), D(r.seen), D(100 * r.win),
                      D(100 * r.award), D(r.meanScore / SimStatistics::kScorePerTotalBet),
                      paid ? Format(" %10.3f x", D(r.meanRound / SimStatistics::kScorePerTotalBet)).c_str() : "");
    }
    return out;
}

// ---- the report page ---------------------------------------------------------

std::string Escape(const std::string& s) {
    // Replaces the three characters that would otherwise be read as markup. Quotes pass through
    // unchanged, so the result belongs in element text, which is where this page puts it, and not
    // inside an attribute value. Working byte by byte leaves UTF-8 sequences intact, since their
    // bytes are never ASCII.
    std::string out;
    for (const char c : s) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            default: out += c;
        }
    }
    return out;
}

// The print block stands last so that its rules override screen rules of equal weight. The
// print-color-adjust entries are needed because browsers usually drop background colours on paper,
// and the chips and chart bars carry meaning by colour.
constexpr const char* kStyle = R"(
body { background: #1b1216; color: #f3e6d8; font-family: "DejaVu Sans", sans-serif; margin: 24px 40px; }
h1 { color: #f6c76b; font-size: 26px; margin-bottom: 4px; }
h2 { color: #f6c76b; font-size: 18px; border-bottom: 1px solid #6b3f2a; padding-bottom: 4px; margin-top: 28px; }
.sub { color: #c9a98a; font-size: 13px; }
table { border-collapse: collapse; font-size: 13px; margin: 8px 0; }
td, th { padding: 3px 10px; border-bottom: 1px solid #3a2620; text-align: right; white-space: nowrap; }
th { color: #e8b36a; font-weight: normal; }
td.l, th.l { text-align: left; }
.grid { display: flex; flex-wrap: wrap; gap: 28px; }
.card { background: #261a1d; border: 1px solid #5a3626; border-radius: 8px; padding: 12px 16px; }
.big { font-size: 30px; color: #ffd88a; }
svg text { fill: #f3e6d8; font-size: 11px; font-family: "DejaVu Sans", sans-serif; }
.note { color: #c9a98a; font-size: 12px; max-width: 980px; margin: 4px 0 8px; }
td.m { text-align: left; color: #d9c4ad; max-width: 460px; white-space: normal; }
.chip { display: inline-block; min-width: 34px; padding: 1px 4px; border-radius: 4px; color: #1b1216;
        font-size: 11px; font-weight: bold; text-align: center; }
table.strip td { padding: 1px 5px; font-size: 11px; }
table.strip td.p { color: #a48a74; }
.strips { display: flex; flex-wrap: wrap; gap: 36px; }
section { break-inside: avoid; page-break-inside: avoid; }
@media print {
  @page { size: A4; margin: 12mm; }
  body { background: #fff; color: #000; margin: 0; font-size: 11px; }
  .grid { display: block; }
  .grid > div { margin-bottom: 10px; }
  .grid.cards { display: flex; gap: 10px; }
  .card { padding: 6px 10px; }
  .big { font-size: 20px; }
  table { font-size: 10px; }
  td, th { padding: 2px 6px; }
  td.m { max-width: 230px; }
  h1, h2, th, .big { color: #000; }
  h2 { border-bottom-color: #888; break-after: avoid; page-break-after: avoid; }
  .sub, .note, td.m, table.strip td.p { color: #333; }
  .card { background: #fff; border-color: #888; }
  td, th { border-bottom-color: #bbb; }
  svg text { fill: #000; }
  svg line { stroke: #999; }
  .chip { border: 1px solid #666; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  rect, path { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  .pagebreak { break-before: page; page-break-before: always; }
}
)";

// ---- the designer's pages ------------------------------------------------------------

constexpr const char* kSymbolNames[kSymbols] = {"bonus",    "free spin", "wild", "bull", "darts", "shirt",
                                                "cocktail", "18",        "19",   "20",   "darts board"};
// Parallel to kSymbolNames and indexed by symbol number. Chip uses the colour as a background and
// ShareTable uses it for the bar, so a symbol keeps one colour across the page.
constexpr const char* kSymbolColours[kSymbols] = {"#b98cf0", "#ff7bb0", "#ffd24a", "#e0573c", "#6fc3e8", "#7fd27a",
                                                  "#f09a4a", "#c9b6a4", "#b0c4d8", "#d8c490", "#ff9d7a"};
constexpr int kWildSymbol = ToInt(SYMBOL_TYPE::WILD);
constexpr int kScatterSymbol = ToInt(SYMBOL_TYPE::FREE_SPIN);

// Draws a symbol as a small coloured label. The range check comes first because both lookup arrays
// have exactly kSymbols entries; a number outside them is shown as the bare number on an
// uncoloured chip instead of reading past the end.
std::string Chip(int symbol) {
    if (symbol < 0 || symbol >= kSymbols) return Format("<span class=\"chip\">%d</span>", symbol);
    return Format("<span class=\"chip\" style=\"background:%s\">%s</span>", kSymbolColours[symbol], kSymbolNames[symbol]);
}

// What a notice or tease of the sheet's tables shows the player, by the
// name the tables give it.
std::string NoticeMeaning(const std::string& name) {
    // Looks the name up whole in a fixed table, then tries two families of names that carry a
    // number or a list of reels at the end. The keys must equal the sheet's row names character
    // for character, so renaming a notice there means renaming it here too.
    struct Entry {
        const char* name;
        const char* meaning;
    };
    static const Entry kMeanings[] = {
        {"tease NORMALROTATE", "no tease: the reels stop left to right at their usual pace"},
        {"tease PAT_3_4_5", "reels 3, 4 and 5 keep turning after reel 2 stops, then stop one by one"},
        {"tease PAT_4_5", "reels 4 and 5 keep turning after reel 3 stops"},
        {"tease PAT_5", "reel 5 keeps turning after reel 4 stops (two scatters in view: the third may come)"},
        {"tease PAT_HASAMI_3", "pincer stop: the outer reels stop first and reel 3 is held back to stop last"},
        {"tease PAT_HASAMI_3_4", "pincer stop with reels 3 and 4 held back"},
        {"tease WILD_SLOW", "a wild is on its way: each reel after the first slides in slowly, slower reel by reel"},
        {"tease RVERSE_STOP", "the reels stop right to left"},
        {"tease FREEDOME_AORI", "\"freedom\" tease: after reel 1 every other reel turns on at high tension"},
        {"tease PAT_SLOW_4_AORI", "reel 4 crawls in slowly after reel 3 stops"},
        {"tease PAT_SLOW_4_5_AORI", "reel 4 crawls in slowly, then reel 5 at high tension"},
        {"tease PAT_HIGH_4_AORI", "reel 4 spins on fast after reel 3 stops"},
        {"tease PAT_HIGH_4_5_AORI", "reels 4 and 5 spin on fast, reel 5 at high tension"},
        {"tease PAT_KAKUTEI_FREESPIN", "free spins are certain: reels 1, 3 and 5 tease after reels 2 and 4 stop"},
        {"cut-in 1", "weak cut-in: the hostess's picture sweeps across before the reels stop (every reel turns 30 "
                     "steps longer)"},
        {"cut-in 2", "strong cut-in: the bigger picture, foretelling a bigger win (every reel turns 30 steps longer)"},
        {"frame blue", "blue light frame around the reels while they turn (weakest)"},
        {"frame green", "green light frame around the reels"},
        {"frame red", "red light frame around the reels (strongest)"},
        {"bull notice 1", "bull notice: a bull line scores"},
        {"bull notice 2", "second bull notice picture: a bull line scores"},
        {"false wild notice", "the wild notice plays though no expanding wild came (a false alarm)"},
        {"darts notice", "the hostess throws darts at the reels; each hit reel turns into an expanded wild"},
        {"heart effect", "hearts rise from the hostess over the reels after they stop"},
        {"no notice or tease", "the spin plays plain"},
    };
    // The linear search compares whole names, so "cut-in 1" cannot match a longer name that merely
    // starts the same way.
    for (const Entry& e : kMeanings) {
        if (name == e.name) return e.meaning;
    }
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // starts-with test. The prefix is 16 characters long, the same 16 that substr skips; changing
    // one requires changing the other.
    if (name.rfind("tease DARTS_PAT_", 0) == 0) {
        std::string reels = name.substr(16);
        // Turns the underscore list into a comma list: "tease DARTS_PAT_2_4" leaves "2_4", which
        // becomes "2,4" and reads "hit reels 2,4". A single reel leaves one character, and that
        // length is what selects the singular "reel".
        for (char& c : reels) {
            if (c == '_') c = ',';
        }
        return "darts tease: the hostess's darts hit reel" + std::string(reels.size() > 1 ? "s " : " ") + reels +
               ", each showing an expanded wild";
    }
    // The prefix with its trailing space is 12 characters, so what follows is the picture number
    // alone.
    if (name.rfind("wild notice ", 0) == 0) return "wild notice (picture " + name.substr(12) + "): an expanding wild has landed";
    // An unknown name is not an error: the page shows the row with an empty meaning cell.
    return "";
}

// Each symbol's share of the return, by where it pays (paid spin, free
// spins) and by run length; the free spins' share is their lines' pay per
// free spin times the free spins a round plays.
std::string ShareTable(const ParSheet& s, const DesignFigures& f) {
    // Works in two passes. The first sums every symbol's pay, because the bar widths and the last
    // column need the grand total before any row can be written; the second writes the rows.
    // Dividing by the total bet turns mean scores into fractions of the return.
    const long double bet = SimStatistics::kScorePerTotalBet;
    const long double freePerRound = s.meanFreeSpinsPerRound;
    std::string out = "<table><tr><th class=\"l\">symbol</th><th>3 in a row</th><th>4 in a row</th><th>5 in a row</th>"
                      "<th>paid spins</th><th>free spins</th><th>share of the return</th><th>of the RTP</th></tr>";
    ByLength lengthTotal{};
    long double all = 0;
    std::array<long double, kSymbols> total{};
    for (int sym = 0; sym < kSymbols; ++sym) {
        // Runs start at two here, though the table has columns only from three in a row. A pay for
        // two in a row therefore counts in a symbol's paid, free and total shares without a column
        // of its own, and the three length cells need not add up to them.
        for (int len = 2; len <= kMaxRun; ++len) {
            // A free spin's mean pay is weighted by how many free spins a round holds on average.
            // With 0.2 free spins per round, a mean of 50 score units per free spin adds 10 units
            // to the round.
            const long double v = (f.paid.linePay[sym][len] + freePerRound * f.free.linePay[sym][len]) / bet;
            lengthTotal[len] += v;
            total[sym] += v;
        }
        all += total[sym];
    }
    for (int sym = 0; sym < kSymbols; ++sym) {
        // An exact comparison with zero works because a symbol that pays nothing has only had
        // zeros added to it, which leaves no rounding residue.
        if (total[sym] == 0) continue;
        long double paid = 0, free = 0;
        std::string cells;
        for (int len = 3; len <= kMaxRun; ++len) {
            const long double v = (f.paid.linePay[sym][len] + freePerRound * f.free.linePay[sym][len]) / bet;
            cells += Format("<td>%.3f %%</td>", D(100 * v));
        }
        for (int len = 2; len <= kMaxRun; ++len) {
            paid += f.paid.linePay[sym][len] / bet;
            free += freePerRound * f.free.linePay[sym][len] / bet;
        }
        // The widths of all symbols together make 160 pixels, so a symbol with a quarter of the
        // line pays gets a 40 pixel bar. The check on the sum avoids dividing zero by zero when no
        // line pays at all.
        const double width = all > 0 ? D(160 * total[sym] / all) : 0;
        out += Format("<tr><td class=\"l\">%s</td>%s<td>%.3f %%</td><td>%.3f %%</td><td class=\"l\">"
                      "<svg width=\"164\" height=\"10\"><rect width=\"%.1f\" height=\"10\" fill=\"%s\"/></svg></td>"
                      "<td>%.2f %%</td></tr>",
                      Chip(sym).c_str(), cells.c_str(), D(100 * paid), D(100 * free), width, kSymbolColours[sym],
                      D(all > 0 ? 100 * total[sym] / all : 0));
    }
    std::string lengths;
    for (int len = 3; len <= kMaxRun; ++len) lengths += Format("<td>%.3f %%</td>", D(100 * lengthTotal[len]));
    // The paid and free totals in this row come from the sheet, while the length totals were
    // summed above from the design figures. The two sources have to describe the same model and
    // the same held wilds setting for the row to agree with the rows over it.
    out += Format("<tr><th class=\"l\">every line</th>%s<th>%.3f %%</th><th>%.3f %%</th><th></th><th>100 %%</th></tr>",
                  lengths.c_str(), D(100 * s.rtp[kBase]), D(100 * s.rtp[kFree]));
    return out + "</table>";
}

// Lists the chance per spin for each symbol and its reciprocal. A symbol is left out only when
// neither kind of spin can pay it; when just one can, the other side reads "never", which also
// keeps the reciprocal from dividing by zero.
std::string HitTable(const DesignFigures& f) {
    std::string out = "<table><tr><th class=\"l\">symbol</th><th>paid spin pays it</th><th>1 in</th>"
                      "<th>free spin pays it</th><th>1 in</th></tr>";
    for (int sym = 0; sym < kSymbols; ++sym) {
        const long double p = f.paid.hit[sym], q = f.free.hit[sym];
        if (p == 0 && q == 0) continue;
        out += Format("<tr><td class=\"l\">%s</td><td>%.4f %%</td><td>%s</td><td>%.4f %%</td><td>%s</td></tr>",
                      Chip(sym).c_str(), D(100 * p), p > 0 ? Format("%.1f", D(1 / p)).c_str() : "never", D(100 * q),
                      q > 0 ? Format("%.1f", D(1 / q)).c_str() : "never");
    }
    return out + "</table>";
}

// Reads the pays and strips straight from PayData and takes only the rule switches and award
// counts from the sheet. PayData must therefore still hold the sheet's model when the page is
// built.
std::string PayTableHtml(const ParSheet& sheet) {
    std::string out = "<table><tr><th class=\"l\">symbol</th><th>2</th><th>3</th><th>4</th><th>5</th>"
                      "<th class=\"l\">role</th></tr>";
    for (int sym = 0; sym < kSymbols; ++sym) {
        std::string cells;
        for (int n = 2; n <= kReels; ++n) {
            // The pay table's columns count from one symbol, so a run of n sits at index n - 1:
            // three in a row is index 2. A zero pay is shown as a dash.
            const int pay = PayData::payTable[sym][n - 1];
            cells += pay > 0 ? Format("<td>%d</td>", pay) : "<td>&ndash;</td>";
        }
        std::string role;
        bool onStrip = false;
        for (int pos = 0; pos < PayData::REEL_CELL_NUM; ++pos) {
            for (int reel = 0; reel < kReels; ++reel) {
                // Checks both the normal and the free spin strip on every reel, so a symbol that
                // appears in free spins alone still counts as in play. The result only decides the
                // role text of symbols other than the wild and the scatter.
                onStrip = onStrip || PayData::reelTable[pos][reel] == sym || PayData::freeSpinReelTable[pos][reel] == sym;
            }
        }
        if (sym == kWildSymbol) {
            // These role texts are fixed wording chosen by the held wilds switch, not derived from
            // the strips. If the rules of the wild change, the sentences have to be changed by
            // hand.
            role = sheet.heldWilds ? "stands for every line symbol; never on reel 1; in free spins it grows over its reel "
                                     "and stays there for the rest of the series"
                                   : "stands for every line symbol; never on reel 1; may expand over its reel and, in "
                                     "free spins, grow";
        } else if (sym == kScatterSymbol) {
            std::string counts;
            for (std::size_t i = 0; i < sheet.awardCounts.size(); ++i) {
                // Joins the counts as a sentence would: the first gets no separator, the last gets
                // " or " and those between get ", ". Counts of 10, 15 and 20 read "10, 15 or 20".
                // A single count is also the first, and that test runs before the test for the
                // last, so it stands alone.
                counts += (i == 0 ? "" : i + 1 == sheet.awardCounts.size() ? " or " : ", ") +
                          std::to_string(sheet.awardCounts[i].first);
            }
            role = "scatter: three anywhere start " + counts + " free spins (10 more in a series); never on a line";
        } else if (!onStrip) {
            role = "on neither strip: not in play";
        }
        out += Format("<tr><td class=\"l\">%s</td>%s<td class=\"m\">%s</td></tr>", Chip(sym).c_str(), cells.c_str(),
                      Escape(role).c_str());
    }
    return out + "</table><div class=\"note\">Pays in multiples of the bet per line, for a run from reel 1 along a "
                 "line; each line pays its longest run only.</div>";
}

// A strip: each position's symbol on every reel, with the chance the stop
// table gives that position (the position is the top row of the window).
std::string StripTable(const char* title, const int (&strip)[PayData::REEL_CELL_NUM][kReels],
                       const std::array<std::vector<long double>, kReels>& odds) {
    // The strip is taken as a reference to an array, not a pointer, so both dimensions are part of
    // the type and a table of another size will not compile. Each reel fills two cells, the symbol
    // and its chance, which is why the header loop writes two headings per reel.
    std::string out = Format("<div><h3 class=\"sub\">%s</h3><table class=\"strip\"><tr><th>stop</th>", title);
    for (int reel = 0; reel < kReels; ++reel) out += Format("<th>reel %d</th><th>%%</th>", reel + 1);
    out += "</tr>";
    for (int pos = 0; pos < PayData::REEL_CELL_NUM; ++pos) {
        out += Format("<tr><td>%d</td>", pos);
        for (int reel = 0; reel < kReels; ++reel) {
            // The odds list of a reel may be shorter than the strip. Positions beyond its end
            // count as zero and print a dash, the same as a stop that is listed with no chance.
            const long double p = static_cast<std::size_t>(pos) < odds[reel].size() ? odds[reel][pos] : 0;
            out += "<td>" + Chip(strip[pos][reel]) + "</td>" +
                   (p > 0 ? Format("<td class=\"p\">%.2f</td>", D(100 * p)) : "<td class=\"p\">&ndash;</td>");
        }
        out += "</tr>";
    }
    return out + "</table></div>";
}

// How often each symbol shows on each reel: positions on the strip and
// the chance it is in the middle row, as the stop tables weigh the stops.
std::string SymbolCountTable(const int (&strip)[PayData::REEL_CELL_NUM][kReels],
                             const std::array<std::vector<long double>, kReels>& odds) {
    // Counts positions and sums chances separately, because the stops are weighted: a symbol on
    // few positions can still show often if those stops are likely. A symbol on no reel gets no
    // row.
    std::string out = "<table><tr><th class=\"l\">symbol</th>";
    for (int reel = 0; reel < kReels; ++reel) out += Format("<th>reel %d</th>", reel + 1);
    out += "</tr>";
    for (int sym = 0; sym < kSymbols; ++sym) {
        std::string cells;
        bool any = false;
        for (int reel = 0; reel < kReels; ++reel) {
            int count = 0;
            long double middle = 0;
            for (int pos = 0; pos < PayData::REEL_CELL_NUM; ++pos) {
                count += strip[pos][reel] == sym;
                // The middle row shows the symbol one below the stop.
                const int stop = PayData::WrapPosition(pos - 1);
                if (strip[pos][reel] == sym && static_cast<std::size_t>(stop) < odds[reel].size()) middle += odds[reel][stop];
            }
            any = any || count > 0;
            cells += count > 0 ? Format("<td>%d &middot; %.1f %%</td>", count, D(100 * middle)) : "<td>&ndash;</td>";
        }
        if (any) out += "<tr><td class=\"l\">" + Chip(sym) + "</td>" + cells + "</tr>";
    }
    return out + "</table>";
}

// Bars of the darts total (three darts), ten points a bar, on a log axis.
std::string DartsChart(const DartsFigures& d) {
    // The plot area is what remains of the height after the margins: 230 - 12 - 40 = 178 pixels
    // for eight decades, or 22.25 pixels each. The same formula places grid lines and bars, so a
    // chance of 0.01 tops out at 12 + 2/8 * 178 = 56.5, exactly on the 1e-2 line.
    const double w = 560, h = 230, left = 56, bottom = 40, top = 12;
    const double lo = -8, hi = 0;
    std::string svg = Format(R"(<svg width="%g" height="%g" viewBox="0 0 %g %g">)", w, h, w, h);
    for (int e = static_cast<int>(lo); e <= static_cast<int>(hi); e += 2) {
        const double y = top + (hi - e) / (hi - lo) * (h - top - bottom);
        svg += Format(R"(<line x1="%g" y1="%.1f" x2="%g" y2="%.1f" stroke="#3a2620"/>)", left, y, w - 8, y);
        svg += Format(R"(<text x="%g" y="%.1f" text-anchor="end">1e%d</text>)", left - 6, y + 4, e);
    }
    constexpr int kBars = 19;  // 0-9, ..., 170-179, 180
    const double bw = (w - left - 8) / kBars;
    for (int b = 0; b < kBars; ++b) {
        long double p = 0;
        // The second condition ends the last bar early: it starts at total 180 and would otherwise
        // read past the end of the totals if the list stops there.
        for (int t = b * 10; t < b * 10 + 10 && static_cast<std::size_t>(t) < d.total.size(); ++t) p += d.total[static_cast<std::size_t>(t)];
        const double x = left + bw * b;
        if (p > 0) {
            // Chances below 1e-8 are clamped to the bottom of the axis so that a bar cannot reach
            // down into the labels. A bar with no chance at all is skipped before the logarithm is
            // taken.
            const double y = top + (hi - std::clamp(std::log10(D(p)), lo, hi)) / (hi - lo) * (h - top - bottom);
            // Two pixels are left free on each side of a bar to separate it from its neighbours.
            // Bar 10 begins at a total of 100, so the index test colours exactly the bars of a ton
            // or better in gold.
            svg += Format(R"(<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"><title>%d-%d: %.4g</title></rect>)",
                          x + 2, y, bw - 4, h - bottom - y, b >= 10 ? "#f6c76b" : "#7d6a5a", b * 10, b * 10 + 9, D(p));
        }
        if (b % 2 == 0) svg += Format(R"(<text x="%.1f" y="%g" text-anchor="middle">%d</text>)", x + bw / 2, h - bottom + 14, b * 10);
    }
    svg += Format(R"(<text x="%g" y="%g">probability of the three darts' total (log scale); gold: a ton</text>)", left, h - 4);
    return svg + "</svg>";
}

// Writes the darts mode and the bonus game it can lead to as one section element: it is opened
// here and closed only by the last append, so an early return would leave the page's markup
// unbalanced.
std::string DartsSection(const DartsFigures& d, const BonusFigures& b) {
    std::string out = "<section><h2>The darts mode</h2><div class=\"note\">The hostess throws three darts; a total of 100 "
                      "or more (a ton) opens the glass game, where one glass of ten is picked: a low ton hides three "
                      "winning cards, a high ton (151 or more) four, a hat trick (three bulls, 150) five. A winning card "
                      "leads to the bonus game.</div><div class=\"grid\"><div>";
    // The inner Format supplies its own percent sign and odds, so the outer format has a plain %s
    // for either wording. The zero case is spelled out because an entry chance of zero is a normal
    // state of the model and not a missing figure.
    out += Format("<table><tr><td class=\"l\">entry per paid spin (the model's darts table)</td><td>%s</td></tr>",
                  d.entryPerSpin > 0 ? Format("%.6f %% (%s)", D(100 * d.entryPerSpin), OneIn(d.entryPerSpin).c_str()).c_str()
                                     : "never (the shipped table; the debug panel's weight enters it)");
    out += Format("<tr><td class=\"l\">a dart misses / hits the bull / a treble</td><td>%.2f %% / %.2f %% / %.2f %%</td></tr>",
                  D(100 * d.fieldOdds[0]), D(100 * d.fieldOdds[1]), D(100 * d.fieldOdds[2]));
    // The mean is each total times its chance, summed. The index into the list is the total
    // itself, so the list must start at zero points and have no gaps; unreachable totals are
    // present with probability zero.
    long double mean = 0;
    for (std::size_t t = 0; t < d.total.size(); ++t) mean += static_cast<long double>(t) * d.total[t];
    out += Format("<tr><td class=\"l\">mean total of three darts</td><td>%.2f points</td></tr>", D(mean));
    out += Format("<tr><td class=\"l\">a ton (100 or more)</td><td>%.4f %% (%s)</td></tr>", D(100 * d.ton), OneIn(d.ton).c_str());
    out += Format("<tr><td class=\"l\">&nbsp;&nbsp;low ton, 100&ndash;150 (3 of 10 glasses win)</td><td>%.4f %%</td></tr>",
                  D(100 * d.lowTon));
    out += Format("<tr><td class=\"l\">&nbsp;&nbsp;high ton, 151 or more (4 of 10)</td><td>%.4f %%</td></tr>", D(100 * d.highTon));
    out += Format("<tr><td class=\"l\">&nbsp;&nbsp;hat trick, three bulls (5 of 10)</td><td>%.6f %% (%s)</td></tr>",
                  D(100 * d.hatTrick), OneIn(d.hatTrick).c_str());
    out += Format("<tr><td class=\"l\">the picked glass wins, given a ton</td><td>%.4f %%</td></tr>", D(100 * d.glassWin));
    out += Format("<tr><td class=\"l\">a darts mode reaches the bonus game</td><td>%.4f %% (%s)</td></tr>",
                  D(100 * d.bonusPerEntry), OneIn(d.bonusPerEntry).c_str());
    out += Format("<tr><td class=\"l\">mean pay per darts mode</td><td>%.2f medals</td></tr>", D(d.meanMedalsPerEntry));
    out += "</table></div><div>" + DartsChart(d);
    // Every total the three darts can make, with the chance of it or more.
    out += "<details><summary class=\"sub\">each total</summary><table><tr><th>total</th><th>probability</th>"
           "<th>this or more</th><th>total</th><th>probability</th><th>this or more</th></tr>";
    std::vector<std::size_t> totals;
    // Keeps only totals that can occur, because the list holds an entry for unreachable ones too.
    // Their indices are saved, not their chances, so both figures can be looked up again below.
    for (std::size_t t = 0; t < d.total.size(); ++t) {
        if (d.total[t] > 0) totals.push_back(t);
    }
    // One entry longer than the totals, with a zero at the end, so that the sum below can read t +
    // 1 for the highest total without a special case.
    std::vector<long double> orMore(d.total.size() + 1, 0.0L);
    // Sums from the top down, so each entry becomes the chance of that total or more. With chances
    // 0.5, 0.3 and 0.2 the entries are 1.0, 0.5 and 0.2. The test decrements after comparing,
    // which lets an unsigned index run down to 0 and stop there.
    for (std::size_t t = d.total.size(); t-- > 0;) orMore[t] = orMore[t + 1] + d.total[t];
    // Rounds up so that the left column takes the odd entry. Five totals give half = 3, and the
    // rows pair entries 0 with 3, 1 with 4, and 2 with an empty right side.
    const std::size_t half = (totals.size() + 1) / 2;
    for (std::size_t i = 0; i < half; ++i) {
        out += "<tr>";
        for (const std::size_t k : {i, i + half}) {
            if (k < totals.size()) {
                const std::size_t t = totals[k];
                out += Format("<td>%zu</td><td>%.3Le</td><td>%.4f %%</td>", t, d.total[t], D(100 * orMore[t]));
            } else {
                // Empty cells keep the last row at six columns when the number of totals is odd.
                out += "<td></td><td></td><td></td>";
            }
        }
        out += "</tr>";
    }
    out += "</table></details></div></div>";
    // The multipliers and the total bet are filled in from the bonus figures, but the x100, x200
    // and x300 headings of the table below are fixed text. If the multipliers change, the headings
    // have to follow.
    out += "<h2>The bonus game</h2><div class=\"note\">" +
           Format("Up to three tiers of panels: each pays %g, %g or %g times the bonus scene's own total bet of %g "
                  "medals, sends the player on, or (second tier only, past its panels) pays nothing; going on from "
                  "the third tier is the jackpot chance.",
                  b.multipliers[0], b.multipliers[1], b.multipliers[2], b.totalBet) +
           "</div><table><tr><th class=\"l\">tier</th><th>reached</th><th>x100</th><th>x200</th><th>x300</th>"
           "<th>goes on</th><th>nothing</th></tr>";
    for (int t = 0; t < 3; ++t) {
        const BonusTier& tier = b.tiers[static_cast<std::size_t>(t)];
        out += Format("<tr><td class=\"l\">%d</td><td>%.4f %%</td><td>%.4f %%</td><td>%.4f %%</td><td>%.4f %%</td>"
                      "<td>%.4f %%</td><td>%.4f %%</td></tr>",
                      t + 1, D(100 * tier.reach), D(100 * tier.pays[0]), D(100 * tier.pays[1]), D(100 * tier.pays[2]),
                      D(100 * tier.next), D(100 * tier.nothing));
    }
    out += "</table><table><tr><th class=\"l\">jackpot chance</th><th>given the chance</th><th>per bonus game</th>"
           "<th>medals</th></tr>";
    // The order must match the indices of b.jackpot and b.jackpotMedals, with the outcome that
    // wins nothing first.
    const char* names[4] = {"nothing", "MINI", "MEGA", "GIGA"};
    for (std::size_t k = 0; k < 4; ++k) {
        // The table shows each outcome twice: given the jackpot chance, and per bonus game, which
        // is the first figure times the chance of getting there. With a reach of 0.02 and an
        // outcome of 0.25 the second column shows 0.5 %.
        out += Format("<tr><td class=\"l\">%s</td><td>%.4f %%</td><td>%.6f %%</td><td>%.0f</td></tr>", names[k],
                      D(100 * b.jackpot[k]), D(100 * b.jackpotReach * b.jackpot[k]), b.jackpotMedals[k]);
    }
    out += Format("</table><table><tr><td class=\"l\">reaching the jackpot chance</td><td>%.4f %% (%s)</td></tr>"
                  "<tr><td class=\"l\">a bonus game pays nothing</td><td>%.4f %%</td></tr>"
                  "<tr><td class=\"l\">mean pay per bonus game</td><td>%.2f medals (SD %.2f)</td></tr></table></section>",
                  D(100 * b.jackpotReach), OneIn(b.jackpotReach).c_str(), D(100 * b.nothing), D(b.meanMedals),
                  D(b.sdMedals));
    return out;
}

// Bars of the round's distribution (fine bins) on a log axis.
std::string DistributionChart(const ParSheet& s) {
    // Uses the same layout as the darts chart with a longer axis: 290 - 14 - 66 = 210 pixels for
    // twelve decades, 17.5 pixels each. The larger bottom margin makes room for the slanted bin
    // names.
    const double w = 560, h = 290, left = 56, bottom = 66, top = 14;
    const double lo = -12, hi = 0;  // log10 of probability
    std::string svg = Format(R"(<svg width="%g" height="%g" viewBox="0 0 %g %g">)", w, h, w, h);
    for (int e = static_cast<int>(lo); e <= static_cast<int>(hi); e += 2) {
        const double y = top + (hi - e) / (hi - lo) * (h - top - bottom);
        svg += Format(R"(<line x1="%g" y1="%.1f" x2="%g" y2="%.1f" stroke="#3a2620"/>)", left, y, w - 8, y);
        svg += Format(R"(<text x="%g" y="%.1f" text-anchor="end">1e%d</text>)", left - 6, y + 4, e);
    }
    const std::size_t n = s.fineBins.size();
    // Bars share the width equally whatever range of wins a bin covers, so bar areas cannot be
    // compared as in a true histogram. With no bins the quotient is not used, because the loop
    // does not run.
    const double bw = (w - left - 8) / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double p = D(s.fineBins[i].probability);
        const double x = left + bw * static_cast<double>(i);
        if (p > 0) {
            // A chance under 1e-12 is drawn at the floor of the axis with no height. The exact
            // value still stands in the bar's title element, which is given the unclamped figure.
            const double lp = std::clamp(std::log10(p), lo, hi);
            const double y = top + (hi - lp) / (hi - lo) * (h - top - bottom);
            svg += Format(R"(<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"><title>%s: %.4g</title></rect>)",
                          x + 2, y, bw - 4, h - bottom - y, i == 0 ? "#7d6a5a" : "#e0773c",
                          Escape(s.fineBins[i].name).c_str(), p);
        }
        // The text ends at the same point it is rotated about, so each name hangs down to the left
        // from under its own bar. The label is written even when the bin has no bar, which keeps
        // impossible wins visible as gaps.
        svg += Format("<text x=\"%.1f\" y=\"%g\" text-anchor=\"end\" transform=\"rotate(-45 %.1f %g)\">%s</text>",
                      x + bw / 2 + 4, h - bottom + 12, x + bw / 2 + 4, h - bottom + 12, Escape(s.fineBins[i].name).c_str());
    }
    svg += Format(R"(<text x="%g" y="%g">probability per round (log scale), by win in total bets</text>)", left, h - 2);
    return svg + "</svg>";
}

// The return by share as stacked bars, one per sheet.
std::string RtpChart(const std::vector<ParSheet>& sheets) {
    // Draws one bar per sheet, each built from its shares laid end to end, with the total printed
    // behind it. The picture's height grows by 46 pixels for each sheet.
    const double w = 560, rowH = 46, left = 120;
    const double h = rowH * static_cast<double>(sheets.size()) + 44;
    // Starting at 1.1 keeps the 100 % line inside the picture even when each return is lower. A
    // return above that stretches the axis, with 5 % of headroom.
    double maxRtp = 1.1;
    for (const ParSheet& s : sheets) maxRtp = std::max(maxRtp, D(s.rtp[kTotal]) * 1.05);
    // Pixels per unit of return, with 80 pixels kept free on the right for the printed total. At
    // the default of 1.1 this is 360 / 1.1 = 327.3, which puts the 100 % line at 120 + 327.3 =
    // 447.3.
    const double scale = (w - left - 80) / maxRtp;
    // The first entry is empty because it belongs to the total, which gets no segment of its own.
    // The loops below start at kBase for the same reason: drawing the total as well would double
    // the bar's length.
    const char* colors[kPartCount] = {"", "#e0773c", "#f6c76b", "#8fc1a9"};
    std::string svg = Format(R"(<svg width="%g" height="%g" viewBox="0 0 %g %g">)", w, h, w, h);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const ParSheet& s = sheets[i];
        const double y = 18 + rowH * static_cast<double>(i);
        svg += Format(R"(<text x="%g" y="%.1f" text-anchor="end">%s</text>)", left - 8, y + 20,
                      s.heldWilds ? "held wilds on" : "shipped machine");
        double x = left;
        for (int part = kBase; part < kPartCount; ++part) {
            const double width = D(s.rtp[part]) * scale;
            svg += Format(R"(<rect x="%.1f" y="%.1f" width="%.1f" height="26" fill="%s"><title>%s %.4f %%</title></rect>)",
                          x, y + 4, width, colors[part], kPartNames[part], 100 * D(s.rtp[part]));
            x += width;
        }
        svg += Format(R"(<text x="%.1f" y="%.1f">%.3f %%</text>)", x + 6, y + 21, 100 * D(s.rtp[kTotal]));
    }
    const double full = left + scale;
    svg += Format(R"(<line x1="%.1f" y1="18" x2="%.1f" y2="%g" stroke="#f3e6d8" stroke-dasharray="4 3"/>)", full, full, h - 24);
    svg += Format(R"(<text x="%.1f" y="%g" text-anchor="middle">100 %%</text>)", full + 22, 14.0);
    double lx = left;
    for (int part = kBase; part < kPartCount; ++part) {
        svg += Format(R"(<rect x="%.1f" y="%g" width="10" height="10" fill="%s"/><text x="%.1f" y="%g">%s</text>)", lx,
                      h - 12, colors[part], lx + 14, h - 3, kPartNames[part]);
        lx += 140;
    }
    return svg + "</svg>";
}

// The simulator's running return against the exact line and its band.
std::string ConvergenceChart(const ParSheet& s, const ConvergenceTrace& trace) {
    const double w = 560, h = 280, left = 56, bottom = 36, top = 12, right = 10;
    // Must come before the axis is set up, since front() and back() on an empty vector are
    // undefined.
    if (trace.points.empty()) return {};
    const double exact = D(s.rtp[kTotal]);
    const double sd = D(s.sdRound[kTotal]);
    const double x0 = std::log10(static_cast<double>(trace.points.front().rounds));
    const double x1 = std::log10(static_cast<double>(trace.points.back().rounds));
    // Half the width of the 95 % band at the first point: 1.96 standard errors, where the standard
    // error is the round's deviation over the square root of the rounds. With a deviation of 10
    // and 10000 rounds it is 1.96 * 10 / 100 = 0.196. The band is widest here because this point
    // has the fewest rounds.
    const double band0 = 1.96 * sd / std::sqrt(static_cast<double>(trace.points.front().rounds));
    // The vertical range must hold the band at its widest and the point farthest from the exact
    // return, so neither is cut off. The floor of 0.02 keeps the range above zero, which Y divides
    // by, even when the deviation is zero.
    double span = std::max(band0, 0.02);
    for (const ConvergencePoint& p : trace.points) span = std::max(span, std::abs(p.rtp - exact));
    span *= 1.1;
    const double ylo = exact - span, yhi = exact + span;
    // Places rounds on a logarithmic axis. A trace with a single point has x0 equal to x1; the
    // small minimum then replaces a division by zero and the point lands on the left edge.
    auto X = [&](double rounds) { return left + (std::log10(rounds) - x0) / std::max(1e-9, x1 - x0) * (w - left - right); };
    auto Y = [&](double v) { return top + (yhi - std::clamp(v, ylo, yhi)) / (yhi - ylo) * (h - top - bottom); };
    std::string svg = Format(R"(<svg width="%g" height="%g" viewBox="0 0 %g %g">)", w, h, w, h);
    // The 95 % band of a run of n rounds around the exact return.
    std::string upper, lower;
    // Samples the band at 61 places evenly spaced on the logarithmic axis, not in rounds, so the
    // curve is equally smooth along the whole width.
    for (int i = 0; i <= 60; ++i) {
        const double r = std::pow(10.0, x0 + (x1 - x0) * i / 60.0);
        const double half = 1.96 * sd / std::sqrt(r);
        upper += Format("%s%.1f,%.1f", i ? " L" : "M", X(r), Y(exact + half));
        // Each lower point is put in front of the earlier ones, so the lower edge runs from right
        // to left. Following the upper edge with it makes one closed outline; appending instead
        // would cross the shape over itself.
        lower = Format(" L%.1f,%.1f", X(r), Y(exact - half)) + lower;
    }
    svg += Format(R"(<path d="%s%s Z" fill="#6b3f2a" fill-opacity="0.55"/>)", upper.c_str(), lower.c_str());
    svg += Format(R"(<line x1="%g" y1="%.1f" x2="%g" y2="%.1f" stroke="#f6c76b" stroke-width="1.5"/>)", left, Y(exact),
                  w - right, Y(exact));
    std::string path;
    for (std::size_t i = 0; i < trace.points.size(); ++i) {
        path += Format("%s%.1f,%.1f", i ? " L" : "M", X(static_cast<double>(trace.points[i].rounds)), Y(trace.points[i].rtp));
    }
    svg += Format(R"(<path d="%s" fill="none" stroke="#8fc1a9" stroke-width="1.5"/>)", path.c_str());
    // Marks only the whole powers of ten inside the range. A run whose points go from 10000 to
    // 2500000 rounds gets marks at 1e4, 1e5 and 1e6.
    for (int e = static_cast<int>(std::ceil(x0)); e <= static_cast<int>(std::floor(x1)); ++e) {
        const double x = X(std::pow(10.0, e));
        svg += Format(R"(<line x1="%.1f" y1="%g" x2="%.1f" y2="%g" stroke="#3a2620"/><text x="%.1f" y="%g" text-anchor="middle">1e%d</text>)",
                      x, top, x, h - bottom, x, h - bottom + 14, e);
    }
    for (int k = -2; k <= 2; ++k) {
        // Five labels, spaced half a span apart with the exact return in the middle. An exact
        // return of 0.95 with a span of 0.2 gives 75.0, 85.0, 95.0, 105.0 and 115.0 %.
        const double v = exact + span * k / 2.0;
        svg += Format(R"(<text x="%g" y="%.1f" text-anchor="end">%.1f %%</text>)", left - 6, Y(v) + 4, 100 * v);
    }
    // The cast fits the seed to %llu, because the type behind std::uint64_t is unsigned long on
    // some platforms and unsigned long long on others.
    svg += Format(R"(<text x="%g" y="%g">rounds played (seed %llu): running return, exact line, 95 %% band</text>)", left,
                  h - 4, static_cast<unsigned long long>(trace.seed));
    return svg + "</svg>";
}

std::string NoticeTable(const std::vector<NoticeRow>& rows, bool paid) {
    std::string out = "<table><tr><th class=\"l\">notice or tease</th><th class=\"l\">what the player sees</th>"
                      "<th>seen per spin</th><th>1 in</th><th>wins</th><th>awards</th><th>mean win (x bet)</th>";
    if (paid) out += "<th>mean round (x bet)</th>";
    out += "</tr>";
    for (const NoticeRow& r : rows) {
        // The meaning is looked up by the raw name and escaped afterwards. Escaping first would
        // change a name containing a markup character and make the lookup miss.
        out += Format("<tr><td class=\"l\">%s</td><td class=\"m\">%s</td><td>%.6f</td><td>%.1f</td><td>%.2f %%</td>"
                      "<td>%.2f %%</td><td>%.3f</td>",
                      Escape(r.name).c_str(), Escape(NoticeMeaning(r.name)).c_str(), D(r.seen), D(1 / r.seen),
                      D(100 * r.win), D(100 * r.award), D(r.meanScore / SimStatistics::kScorePerTotalBet));
        if (paid) out += Format("<td>%.3f</td>", D(r.meanRound / SimStatistics::kScorePerTotalBet));
        out += "</tr>";
    }
    return out + "</table>";
}

std::string FigureTable(const std::vector<ParSheet>& sheets) {
    // Builds one table row by calling the given function on each sheet. It walks the sheets in the
    // same order as the heading loop below, which is what keeps each figure under its own column.
    auto row = [&](const char* name, auto value) {
        std::string out = Format("<tr><td class=\"l\">%s</td>", name);
        for (const ParSheet& s : sheets) out += "<td>" + value(s) + "</td>";
        return out + "</tr>";
    };
    std::string out = "<table><tr><th class=\"l\"></th>";
    for (const ParSheet& s : sheets) out += s.heldWilds ? "<th>held wilds on</th>" : "<th>shipped machine</th>";
    out += "</tr>";
    for (int part = 0; part < kPartCount; ++part) {
        out += row(kPartNames[part], [&](const ParSheet& s) { return Format("%.10f %%", 100 * D(s.rtp[part])); });
    }
    out += row("hit frequency", [](const ParSheet& s) { return Format("%.6f %%", 100 * D(s.hitFrequency)); });
    out += row("free spin award", [](const ParSheet& s) {
        return Format("%.6f %% (%s)", 100 * D(s.awardProbability), OneIn(s.awardProbability).c_str());
    });
    out += row("mean series", [](const ParSheet& s) {
        return Format("%.4f spins, %.4f x bet", D(s.meanSeriesLength), D(s.meanSeriesScore / SimStatistics::kScorePerTotalBet));
    });
    out += row("SD of a round", [](const ParSheet& s) { return Format("%.4f x bet", D(s.sdRound[kTotal])); });
    out += row("volatility index 90 / 95 %", [](const ParSheet& s) {
        return Format("%.3f / %.3f", D(s.volatility90), D(s.volatility95));
    });
    return out + "</table>";
}

}  // namespace

// ---- text ----------------------------------------------------------------------

std::string ParReport::Text(const ParSheet& s) {
    // Declared as a double so that the divisions by it below give fractions; an integer score over
    // an integer bet would be cut to a whole number.
    constexpr double kBet = SimStatistics::kScorePerTotalBet;
    std::string out = Format("dartsbar-par: %s, held wilds %s, exact (%.2f s)\n", ModelTitle(s).c_str(),
                             s.heldWilds ? "on" : "off", s.seconds);
    for (int part = 0; part < kPartCount; ++part) {
        out += Format("  %-24s %16.12f %%   SD per round %12.6f x bet\n", kPartNames[part], 100 * D(s.rtp[part]),
                      D(s.sdRound[part]));
    }
    out += Format("  hit frequency            %16.12f %% of paid spins\n", 100 * D(s.hitFrequency));
    out += Format("  free spin award          %16.12f %% of paid spins (%s)\n", 100 * D(s.awardProbability),
                  OneIn(s.awardProbability).c_str());
    std::string counts;
    for (const auto& [n, p] : s.awardCounts) counts += Format(" %d: %.6f", n, D(p));
    out += Format("  spins awarded           %s\n", counts.c_str());
    out += Format("  retrigger per free spin  %16.12f %% (%s), adds 10\n", 100 * D(s.retriggerProbability),
                  OneIn(s.retriggerProbability).c_str());
    out += Format("  mean series              %16.10f spins (SD %.6f), %.10f x bet (SD %.6f)\n", D(s.meanSeriesLength),
                  D(s.sdSeriesLength), D(s.meanSeriesScore / kBet), D(s.sdSeriesScore / kBet));
    out += Format("  free spins per round     %16.12f (SD %.6f)\n", D(s.meanFreeSpinsPerRound), D(s.sdFreeSpinsPerRound));
    // The variance is the square of the deviation and is squared while still a long double, before
    // it is narrowed for printing.
    out += Format("  win per round            mean %.10f x bet, variance %.6f, SD %.6f x bet\n", D(s.rtp[kTotal]),
                  D(s.sdRound[kTotal] * s.sdRound[kTotal]), D(s.sdRound[kTotal]));
    out += Format("  volatility index         %.4f (90 %%), %.4f (95 %%)\n", D(s.volatility90), D(s.volatility95));
    out += Format("  largest paid spin        %.2f x bet, probability %.6Le\n", s.largestPaidScore / kBet,
                  s.largestPaidProbability);
    out += Format("  largest free spin        %.2f x bet, probability %.6Le\n", s.largestFreeScore / kBet,
                  s.largestFreeProbability);
    out += Format("  largest round            %.2f x bet without a retrigger, probability %.6Le (retriggers make it unbounded)\n",
                  static_cast<double>(s.largestRoundNoRetrigger) / kBet, s.largestRoundNoRetriggerProbability);
    out += Format("  outcomes walked          %d of a paid spin, %d of a free spin\n", s.paidOutcomes, s.freeOutcomes);
    if (s.hasDistribution) {
        // A positive series count means that part of the distribution was played out and not
        // computed, so the text says so before the bins. A fully exact distribution has a count of
        // zero and prints no such line.
        if (s.distributionSeries > 0) {
            out += Format("  win per round            the paid spin exact, its series from %llu played (± one standard "
                          "error)\n",
                          static_cast<unsigned long long>(s.distributionSeries));
        }
        out += "  win per round, x bet    ";
        for (const WinBin& b : s.simulatorBins) {
            out += Format(" %s: %.10f %%", b.name.c_str(), 100 * D(b.probability));
            // Only bins with a sampling error get the ± part. An exact bin carries a standard
            // error of zero and prints its probability alone, so the two kinds can be told apart
            // within one line.
            if (b.standardError > 0) out += Format(" ± %.2g", 100 * D(b.standardError));
        }
        out += "\n  finer                   ";
        for (const WinBin& b : s.fineBins) {
            out += Format(" %s: %.4Le", b.name.c_str(), b.probability);
            if (b.standardError > 0) out += Format(" ± %.1Le", b.standardError);
        }
        out += "\n";
    }
    // A sheet without notice rows prints no heading either. The flag passed along decides whether
    // the mean round column appears, and it makes sense only for the spin that starts a round.
    if (!s.normalNotices.empty()) out += "  notices and teases of a paid spin\n" + NoticeText(s.normalNotices, true);
    if (!s.freeNotices.empty()) out += "  notices and teases of a free spin\n" + NoticeText(s.freeNotices, false);
    out += "  bet steps (medals; every other figure is the same at every step)\n";
    for (const BetStepRow& b : s.betSteps) {
        // The note on rounding is added only when there are mismatches, so a step without it had
        // none counted.
        out += Format("    step %2d  %.2f per line, %6.2f total: mean win %10.4f, SD %10.3f, largest spin %10.2f%s\n",
                      b.step, b.betPerLine, b.totalBet, b.meanWin, b.sdWin, b.largestSpinWin,
                      b.roundingMismatches ? Format(", %d wins off by a cent", b.roundingMismatches).c_str() : "");
    }
    return out;
}

// ---- JSON ----------------------------------------------------------------------

nlohmann::json ParReport::Json(const ParSheet& s) {
    // Holds the same figures as Text, but as plain numbers: probabilities are fractions of one,
    // and names ending in x_bet are multiples of the total bet. The values are narrowed to double,
    // so they have fewer digits than the sheet itself.
    nlohmann::json j;
    j["held_wilds"] = s.heldWilds;
    j["model"] = s.modelFile;
    j["model_digest"] = s.modelDigest;
    j["shipped_model"] = s.shippedModel;
    for (int part = 0; part < kPartCount; ++part) {
        j[kPartKeys[part]] = D(s.rtp[part]);
        j[std::string(kPartKeys[part]) + "_sd_x_bet"] = D(s.sdRound[part]);
    }
    j["hit_frequency"] = D(s.hitFrequency);
    j["free_spin_trigger_rate"] = D(s.awardProbability);
    j["free_spin_trigger_one_in"] = D(1 / s.awardProbability);
    nlohmann::json counts = nlohmann::json::object();
    // JSON object keys are strings, so the number of spins is converted and a reader has to turn
    // it back into a number.
    for (const auto& [n, p] : s.awardCounts) counts[std::to_string(n)] = D(p);
    j["spins_awarded"] = counts;
    j["retrigger_per_free_spin"] = D(s.retriggerProbability);
    j["free_spin_mean_win_x_bet"] = D(s.freeSpinMeanScore / SimStatistics::kScorePerTotalBet);
    j["mean_series_length"] = D(s.meanSeriesLength);
    j["sd_series_length"] = D(s.sdSeriesLength);
    j["mean_series_win_x_bet"] = D(s.meanSeriesScore / SimStatistics::kScorePerTotalBet);
    j["sd_series_win_x_bet"] = D(s.sdSeriesScore / SimStatistics::kScorePerTotalBet);
    j["free_spins_per_round"] = D(s.meanFreeSpinsPerRound);
    j["sd_free_spins_per_round"] = D(s.sdFreeSpinsPerRound);
    j["variance_x_bet"] = D(s.sdRound[kTotal] * s.sdRound[kTotal]);
    j["sd_x_bet"] = D(s.sdRound[kTotal]);
    j["volatility_index_90"] = D(s.volatility90);
    j["volatility_index_95"] = D(s.volatility95);
    // The cast makes this a floating-point division even if the score is an integer, so a win of
    // two and a half bets is written as 2.5 and not 2.
    j["largest_paid_spin_x_bet"] = s.largestPaidScore / static_cast<double>(SimStatistics::kScorePerTotalBet);
    j["largest_paid_spin_probability"] = D(s.largestPaidProbability);
    j["largest_free_spin_x_bet"] = s.largestFreeScore / static_cast<double>(SimStatistics::kScorePerTotalBet);
    j["largest_free_spin_probability"] = D(s.largestFreeProbability);
    j["largest_round_without_retrigger_x_bet"] =
        static_cast<double>(s.largestRoundNoRetrigger) / SimStatistics::kScorePerTotalBet;
    j["largest_round_without_retrigger_probability"] = D(s.largestRoundNoRetriggerProbability);
    if (s.hasDistribution) {
        nlohmann::json bins = nlohmann::json::object(), fine = nlohmann::json::object();
        for (const WinBin& b : s.simulatorBins) bins[b.name] = D(b.probability);
        for (const WinBin& b : s.fineBins) fine[b.name] = D(b.probability);
        j["win_distribution"] = bins;
        j["win_distribution_fine"] = fine;
        // The sampled series count and the errors are written only when there was sampling. A
        // reader can take the absence of these two fields as the sign of an exact distribution.
        if (s.distributionSeries > 0) {
            nlohmann::json se = nlohmann::json::object();
            for (const WinBin& b : s.fineBins) se[b.name] = D(b.standardError);
            j["win_distribution_series_sampled"] = s.distributionSeries;
            j["win_distribution_fine_standard_error"] = se;
        }
        j["win_distribution_left_out"] = D(s.distributionLeftOut);
    }
    nlohmann::json paid = nlohmann::json::object(), free = nlohmann::json::object();
    // Keys are raw scores here, not multiples of the bet. The default nlohmann object sorts its
    // keys as text, so "1000" comes before "250", and a reader who needs numeric order must sort
    // again.
    for (const auto& [score, p] : s.paidScores) paid[std::to_string(score)] = D(p);
    for (const auto& [score, p] : s.freeScores) free[std::to_string(score)] = D(p);
    j["paid_spin_scores"] = paid;
    j["free_spin_scores"] = free;
    j["paid_spin_notices"] = Rows(s.normalNotices);
    j["free_spin_notices"] = Rows(s.freeNotices);
    nlohmann::json steps = nlohmann::json::array();
    for (const BetStepRow& b : s.betSteps) {
        // A list made up only of name and value pairs becomes a JSON object, so each push adds one
        // object to the array.
        steps.push_back({{"step", b.step},
                         {"bet_per_line", b.betPerLine},
                         {"total_bet", b.totalBet},
                         {"mean_win", b.meanWin},
                         {"sd_win", b.sdWin},
                         {"largest_spin_win", b.largestSpinWin},
                         {"rounding_mismatches", b.roundingMismatches}});
    }
    j["bet_steps"] = steps;
    j["seconds"] = s.seconds;
    return j;
}

// ---- the report page -------------------------------------------------------------

std::string ParReport::Html(const std::vector<ParSheet>& sheets, const ConvergenceTrace* trace) {
    // The list must not be empty, as front() is undefined then. The first sheet supplies the
    // title, the headline cards and the detailed sections; any further ones appear only in the
    // return chart and the figure table, for comparison.
    const ParSheet& s = sheets.front();
    // Escaped once here because the name goes into both the title and the heading. The path in the
    // sheet is left as it is.
    const std::string model = Escape(std::filesystem::path(s.modelFile).filename().string());
    std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Darts Bar Slot: par sheet of " + model +
                      "</title><style>";
    // Appended directly and not passed through Format, so a percent sign added to the style sheet
    // would need no doubling.
    out += kStyle;
    out += "</style></head><body>\n<h1>Darts Bar Slot &mdash; par sheet of " + model + "</h1>\n";
    out += "<div class=\"sub\">" + Escape(ModelTitle(s)) + "</div>\n";
    out += "<div class=\"sub\">Exact figures from the machine's own tables and evaluation; scores in multiples of the "
           "total bet (25 lines). A round is a paid spin with the free spin series it awards.</div>\n";
    out += "<div class=\"grid cards\" style=\"margin-top:16px\">";
    out += Format("<div class=\"card\"><div class=\"sub\">return to player</div><div class=\"big\">%.6f %%</div></div>",
                  100 * D(s.rtp[kTotal]));
    out += Format("<div class=\"card\"><div class=\"sub\">hit frequency</div><div class=\"big\">%.4f %%</div></div>",
                  100 * D(s.hitFrequency));
    out += Format("<div class=\"card\"><div class=\"sub\">free spins</div><div class=\"big\">%s</div></div>",
                  OneIn(s.awardProbability).c_str());
    out += Format("<div class=\"card\"><div class=\"sub\">volatility index (90 %%)</div><div class=\"big\">%.2f</div></div>",
                  D(s.volatility90));
    out += "</div>\n";
    out += "<div class=\"grid\"><div><h2>Return by share</h2>" + RtpChart(sheets) + "</div>";
    if (s.hasDistribution) {
        out += "<div><h2>Win per round</h2>" + DistributionChart(s);
        if (s.distributionSeries > 0) {
            out += Format("<div class=\"note\">Held wilds: the paid spin exact, the free spin series from %llu series "
                          "played by the rules' draws; every bin without free spins is exact.</div>",
                          static_cast<unsigned long long>(s.distributionSeries));
        }
        out += "</div>";
    }
    out += "</div>\n";
    // The trace is optional: it may be null or hold no points. Both branches open the same grid
    // element, which is closed after the figure table, so that table appears with or without the
    // chart beside it.
    if (trace && !trace->points.empty()) {
        out += "<div class=\"grid\"><div><h2>A simulator run against the exact line</h2>" + ConvergenceChart(s, *trace) + "</div>";
    } else {
        out += "<div class=\"grid\">";
    }
    out += "<div><h2>Figures</h2>" + FigureTable(sheets) + "</div></div>\n";
    // Works out the per-symbol, darts and stop figures at this moment, with the held wilds setting
    // and holds of the first sheet. The sections below reuse this one result, so they agree with
    // one another.
    const DesignFigures f = ComputeDesignFigures(s.heldWilds, s.freeSpinHolds);
    out += "<section><h2>Where the return comes from</h2><div class=\"note\">Each symbol's line pays as a share of the "
           "total bet, by run length and by where they are won; the bar and the last column give its part of the "
           "return to player.";
    if (s.heldWilds) out += " Held wilds: the free spins are the mean free spin of a series, over every grid of held wilds.";
    out += "</div>" + ShareTable(s, f) + "</section>";
    out += "<section><h2>Hit frequency by symbol</h2><div class=\"note\">The chance that a spin pays at least one line "
           "of the symbol (one spin can pay several symbols).</div>" +
           HitTable(f) + "</section>";
    out += "<section><h2>Pay table</h2>" + PayTableHtml(s) + "</section>";
    out += "<section><h2>Notices and teases of a paid spin</h2>" + NoticeTable(s.normalNotices, true) + "</section>";
    if (!s.freeNotices.empty()) {
        out += "<section><h2>Notices and teases of a free spin</h2>" + NoticeTable(s.freeNotices, false) + "</section>";
    }
    // This call stands outside any section of its own, because DartsSection writes the opening and
    // closing tags itself.
    out += DartsSection(f.darts, f.bonus);
    out += "<h2>Bet steps</h2><div class=\"sub\">Line wins scale with the bet per line; the return, the hit frequency, the "
           "award odds, the series and the notices are the same at every step.</div><table><tr><th>step</th><th>per line</th>"
           "<th>total bet</th><th>mean win</th><th>SD</th><th>largest spin</th><th>wins off by a cent</th></tr>";
    for (const BetStepRow& b : s.betSteps) {
        out += Format("<tr><td>%d</td><td>%.2f</td><td>%.2f</td><td>%.4f</td><td>%.3f</td><td>%.2f</td><td>%d</td></tr>",
                      b.step, b.betPerLine, b.totalBet, b.meanWin, b.sdWin, b.largestSpinWin, b.roundingMismatches);
    }
    out += "</table>\n";
    out += "<section class=\"pagebreak\"><h2>Reel strips</h2><div class=\"note\">Each reel's symbol at every strip "
           "position, with the chance its stop table gives that stop (the stop is the window's top row; the two rows "
           "below it follow). Per symbol: positions on the strip &middot; chance of showing in the middle row.</div>";
    // Each strip must be passed with the odds of its own game: the normal strip with stopOdds and
    // the free spin strip with freeStopOdds. The types are the same, so a mix-up would compile and
    // print wrong chances.
    out += "<div class=\"strips\"><div><h3 class=\"sub\">symbols, normal game</h3>" +
           SymbolCountTable(PayData::reelTable, f.stopOdds) + "</div><div><h3 class=\"sub\">symbols, free spins</h3>" +
           SymbolCountTable(PayData::freeSpinReelTable, f.freeStopOdds) + "</div></div>";
    out += "<div class=\"strips\">" + StripTable("normal game", PayData::reelTable, f.stopOdds) +
           StripTable("free spins", PayData::freeSpinReelTable, f.freeStopOdds) + "</div></section>\n";
    out += "</body></html>\n";
    return out;
}

// ---- the simulator trace ----------------------------------------------------------

ConvergenceTrace TraceConvergence(std::uint64_t rounds, std::uint64_t seed, bool heldWilds) {
    // Plays one simulated machine from the first round to the last and notes the running return
    // now and then. The result is what ConvergenceChart draws; the seed is kept in it so that the
    // caption can name the run.
    ConvergenceTrace trace;
    trace.seed = seed;
    // The machine gets a store of its own and two separate streams drawn from the one seed, so
    // nothing is carried over from another simulation.
    LotteryMachine machine(LotteryMachine::Options{0, heldWilds}, std::make_unique<SimKeyValueStore>(),
                           SimRunner::Stream(seed, 0), SimRunner::Stream(seed, 1));
    SimStatistics stats;
    // Kept as a double because it grows by a factor that is not whole; rounding it to an integer
    // after each step would shift the later points.
    double next = 10000;  // fewer rounds than this say nothing on the chart's scale
    for (std::uint64_t i = 1; i <= rounds; ++i) {
        // The statistics are not reset between points, so each recorded return covers all rounds
        // played so far.
        PlayRound(machine, stats);
        // The second condition records the last round whatever the spacing, so the curve ends at
        // the full length of the run. A run shorter than 10000 rounds gives one point, and a run
        // of zero rounds gives none, for which Html leaves the chart out.
        if (static_cast<double>(i) >= next || i == rounds) {
            trace.points.push_back({i, stats.Rtp()});
            // Twenty steps multiply the threshold by ten, which spaces the points evenly on the
            // logarithmic axis. After 10000 the threshold is about 11220.2, so the next point
            // falls on round 11221. The threshold grows from its own value and not from the round
            // reached, so rounding up does not accumulate.
            next *= std::pow(10.0, 1.0 / 20.0);
        }
    }
    return trace;
}

}  // namespace par
