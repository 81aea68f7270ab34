// Reads comma-separated records from UTF-8 bytes, as spreadsheets write them: quoted cells may hold
// commas, doubled quotes and line breaks, and a backslash followed by n stands for a line break.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

class CSVReader {
public:
    explicit CSVReader(std::string bytes) : mBuffers(std::move(bytes)) {}

    // The cells of the next record; none at the end of the data. A record still open there (an
    // unclosed quote, a trailing comma) is dropped.
    std::optional<std::vector<std::string>> ReadLine();

    // The line, counted from 1, on which the last record read began.
    int RecordLine() const { return recordLine_; }

private:
    std::optional<std::string> NextPhysicalLine();

    std::string mBuffers;
    std::size_t mOffset = 0;
    std::vector<std::string> mTemp;
    int line_ = 1;
    int recordLine_ = 0;
};

}  // namespace game
