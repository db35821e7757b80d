/*
 * Reads kit files into blocks of parsed statements and gives typed access to their values.
 * ReadBlocks splits a file into lines, and Parse sorts the tokens of a line into words and
 * options. The accessors check the numbers when they are asked for, and errors go through Fail,
 * which puts the file and line in front of the reason.
 */
#include "heroes/Statement.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace Skarn {
namespace {

std::optional<float> ToNumber(const std::string& token)
{
    float value = 0;
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    // The whole token has to be a number, so `3d` is not one and becomes an option name.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

Statement Parse(std::string line, std::string origin)
{
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream tokens(line);
    Statement statement;
    statement.origin = std::move(origin);
    tokens >> statement.verb >> statement.subject;

    // Points at the numbers of the latest option, and stays valid because a map does not move its
    // elements when it grows. For `ball head on=neck at 1,2,3 flat`, `on` goes to the words, `at`
    // owns 1 2 3 and `flat` owns nothing. A number right after the subject or after a `key=word`
    // has no owner and fails.
    std::vector<float>* numbers = nullptr;
    for (std::string token; tokens >> token;) {
        if (const auto number = ToNumber(token)) {
            if (!numbers)
                statement.Fail("the number " + token + " follows no option");
            numbers->push_back(*number);
        } else if (const size_t equals = token.find('='); equals != std::string::npos) {
            statement.words[token.substr(0, equals)] = token.substr(equals + 1);
            numbers = nullptr;
        } else {
            numbers = &statement.options[token];
        }
    }
    return statement;
}

} // namespace

std::string Statement::Word(const std::string& key, const std::string& fallback) const
{
    const auto found = words.find(key);
    return found == words.end() ? fallback : found->second;
}

float Statement::Number(const std::string& option, float fallback, size_t index) const
{
    const auto found = options.find(option);
    // An option without enough numbers counts as missing here, whereas Vector fails on one that
    // has no numbers.
    return found == options.end() || index >= found->second.size() ? fallback : found->second[index];
}

QVector3D Statement::Vector(const std::string& option, QVector3D fallback) const
{
    const auto found = options.find(option);
    if (found == options.end())
        return fallback;
    const std::vector<float>& numbers = found->second;
    if (numbers.size() == 1)
        return {numbers[0], numbers[0], numbers[0]};
    if (numbers.size() != 3)
        Fail(option + " takes one number or three");
    return {numbers[0], numbers[1], numbers[2]};
}

const std::vector<float>& Statement::Groups(const std::string& option, size_t groupSize) const
{
    const auto found = options.find(option);
    // With groups of 4, 8 or 12 numbers pass, while 4 or 10 fail. The group size must not be zero,
    // as it is a divisor. The result refers to the statement's own storage and lives no longer
    // than that.
    if (found == options.end() || found->second.size() < 2 * groupSize || found->second.size() % groupSize != 0)
        Fail(option + " takes groups of " + std::to_string(groupSize) + " numbers");
    return found->second;
}

void Statement::Fail(const std::string& reason) const
{
    throw std::runtime_error(origin + ": " + reason);
}

std::vector<Block> ReadBlocks(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::vector<Block> blocks;
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        // Blank lines and comments count too, so that error messages give the line number in the
        // file.
        ++lineNumber;
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line[indent] == '#')
            continue;
        Statement statement = Parse(line, file.filename().string() + ":" + std::to_string(lineNumber));
        if (indent == 0)
            blocks.push_back({std::move(statement), {}});
        else if (blocks.empty())
            statement.Fail("an indented line belongs to no block");
        else
            blocks.back().body.push_back(std::move(statement));
    }
    return blocks;
}

} // namespace Skarn
