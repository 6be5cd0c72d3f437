#pragma once
// The machine's model as a data file: the reel strips (normal and free spin),
// the pay lines, the pay table, the bet steps and the 49 lottery tables, in
// JSON (assets/model/dartsbar_model.json is the shipped one).
//
// The file is read and checked once, at start, before any rule runs, and
// copied into the flat tables the rules read (ModelTables.h): a spin costs
// the same as with tables compiled in. Every table is checked against the
// shape the rules expect (row and column counts), every symbol id, line row
// and weight against its range, every lottery row against its denominator;
// a file that fails is refused as a whole with a message naming the file,
// the table and the row, and a program that cannot start on it exits with
// kRefusedExitCode.
//
// The digest of a model is the 64-bit FNV-1a hash of its canonical bytes:
// the file parsed and written back compactly with keys in sorted order
// (nlohmann::json::dump()), so spacing and key order do not change it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/ModelTables.h"

namespace machine_model {

constexpr int kRefusedExitCode = 2;
// The shipped model's name inside the asset folder.
constexpr const char* kShippedModelName = "model/dartsbar_model.json";

// A checked model, ready to be installed.
struct Model {
    model_tables::PayTables pay{};
    std::vector<std::uint32_t> weights[model_tables::kLotTables];  // rows * columns, row-major
    std::uint64_t digest = 0;
    std::filesystem::path path;  // the file it was read from
};

// The rows and columns every lottery table must have, and its name.
struct LotShape {
    const char* name;
    std::uint32_t rows;
    std::uint32_t columns;
};
const LotShape& ShapeOf(int table);

// Reads and checks the file at `path`. On failure returns nothing and sets
// `error` to "FILE: table TABLE, row ROW: what is wrong" (the table and row
// left out where the fault is the file's as a whole).
std::optional<Model> Read(const std::filesystem::path& path, std::string& error);

// Copies a checked model into the rules' tables. Call before any rule runs
// (start-up does it with the shipped model); not while a spin is in flight.
void Install(const Model& model);

// A copy of the model the rules read now, to put back after a run that
// installed another (Install of the copy restores every table).
Model InstalledModel();

// Where the shipped model is found (through the asset lookup).
std::filesystem::path ShippedModelPath();

// The file and digest of the model the rules read now.
const std::filesystem::path& InstalledPath();
std::uint64_t InstalledDigest();
// A digest as 16 lower-case hex digits.
std::string DigestText(std::uint64_t digest);

// Reads, checks and installs the model at `path`; on failure writes the
// message to stderr and ends the program with kRefusedExitCode.
void InstallOrExit(const std::filesystem::path& path);

}  // namespace machine_model
