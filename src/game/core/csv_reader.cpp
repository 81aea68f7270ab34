/*
 * Splits text into records one physical line at a time, building each cell character by character.
 * ReadLine first skips line endings and other control bytes, then pulls lines from
 * NextPhysicalLine until one ends outside quotes and not on a comma. Both methods move mOffset and
 * line_ forward, so each call goes on where the last one stopped.
 */
#include "game/core/csv_reader.h"

#include "engine/text/text.h"

namespace game {
namespace {

constexpr unsigned char kLastControlByte = 31;

bool EndsLine(char byte) {
    return byte == '\n' || byte == '\r';
}

}  // namespace

std::optional<std::string> CSVReader::NextPhysicalLine() {
    if (mOffset >= mBuffers.size()) return std::nullopt;
    std::size_t end = mOffset;
    while (end < mBuffers.size() && !EndsLine(mBuffers[end])) ++end;
    std::string line = mBuffers.substr(mOffset, end - mOffset);
    // Only the one ending byte is taken, so a CR LF pair leaves an empty line behind.
    mOffset = end < mBuffers.size() ? end + 1 : end;
    if (end < mBuffers.size() && mBuffers[end] == '\n') ++line_;
    // The escape is replaced after the line is cut, so its line break lands inside a cell and
    // cannot end the record.
    return engine::Replace(line, "\\n", "\n");
}

std::optional<std::vector<std::string>> CSVReader::ReadLine() {
    // The cast matters for UTF-8: as signed chars, bytes from 0x80 up would count as control bytes
    // and be skipped.
    while (mOffset < mBuffers.size() && static_cast<unsigned char>(mBuffers[mOffset]) <= kLastControlByte) {
        if (mBuffers[mOffset] == '\n') ++line_;
        ++mOffset;
    }
    recordLine_ = line_;
    mTemp.clear();
    std::string cell;
    bool quoted = false;     // Inside a quoted cell.
    bool cellBegun = false;  // The current cell has at least one character, or an opening quote.
    while (const std::optional<std::string> line = NextPhysicalLine()) {
        if (quoted) cell += '\n';
        bool endsWithSeparator = false;
        for (std::size_t i = 0; i < line->size(); ++i) {
            const char c = (*line)[i];
            endsWithSeparator = false;
            if (quoted) {
                if (c != '"') {
                    cell += c;
                } else if (i + 1 < line->size() && (*line)[i + 1] == '"') {
                    // A doubled quote stands for one, so "b,""c""" gives the cell b,"c".
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == ',') {
                mTemp.push_back(std::move(cell));
                cell.clear();
                cellBegun = false;
                endsWithSeparator = true;
            } else if (c == '"' && !cellBegun) {
                // Only a quote at the start of a cell opens quoting; in 5"x it is an ordinary
                // character.
                quoted = true;
                cellBegun = true;
            } else {
                cell += c;
                cellBegun = true;
            }
        }
        if (quoted || endsWithSeparator) continue;
        mTemp.push_back(std::move(cell));
        return mTemp;
    }
    return std::nullopt;
}

}  // namespace game
