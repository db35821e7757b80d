#pragma once

#include <QVector3D>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Skarn {

/// One line of a kit file: `verb subject key=word option 1 2 3 flag`. An option owns the numbers that follow it.
struct Statement {
    std::string verb;
    std::string subject;
    std::map<std::string, std::string> words;
    std::map<std::string, std::vector<float>> options;
    /// File and line, for error messages.
    std::string origin;

    bool Has(const std::string& option) const { return options.contains(option); }
    std::string Word(const std::string& key, const std::string& fallback = {}) const;
    float Number(const std::string& option, float fallback, size_t index = 0) const;
    /// Three numbers, or one that stands for all three.
    QVector3D Vector(const std::string& option, QVector3D fallback = {}) const;
    /// The numbers of a required option, which come in at least two groups of `groupSize`.
    const std::vector<float>& Groups(const std::string& option, size_t groupSize) const;

    [[noreturn]] void Fail(const std::string& reason) const;
};

/// An unindented statement and the indented ones below it.
struct Block {
    Statement head;
    std::vector<Statement> body;
};

std::vector<Block> ReadBlocks(const std::filesystem::path& file);

} // namespace Skarn
