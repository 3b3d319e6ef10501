#pragma once
// Which blocks of a console's document continue the line before them. Qt
// lays out and paints a whole block whenever any of it changes or shows, so
// the line being typed, and a very long line, are kept as a first block
// followed by chunk blocks; the console still reads one line. Lines only grow
// or shrink at the end of the text, so the runs of chunks are kept in line
// order and only the last one changes.

#include <algorithm>
#include <vector>

namespace pw::gui {

class LineChunks {
  public:
    // Chunk blocks in the whole document.
    int total() const { return runs_.empty() ? 0 : runs_.back().before + runs_.back().chunks; }
    // The block number of the first block of line `line`.
    int firstBlockOf(int line) const {
        const auto run = firstRunFrom(line);
        if (run == runs_.begin())
            return line;
        const Run& earlier = *(run - 1);
        return line + earlier.before + earlier.chunks;
    }
    // The chunk blocks after the first block of line `line`.
    int chunksOf(int line) const {
        const auto run = firstRunFrom(line);
        return run != runs_.end() && run->line == line ? run->chunks : 0;
    }
    // One more chunk block at the end of line `line`, the last line of the text.
    void addChunk(int line) {
        if (runs_.empty() || runs_.back().line != line)
            runs_.push_back({line, 0, total()});
        ++runs_.back().chunks;
    }
    // The last chunk block of line `line`, the last line of the text, is gone.
    void removeChunk(int line) {
        if (runs_.empty() || runs_.back().line != line)
            return;
        if (--runs_.back().chunks == 0)
            runs_.pop_back();
    }
    // Lines from `line` on are gone or rewritten.
    void dropFrom(int line) { runs_.erase(firstRunFrom(line), runs_.end()); }
    void clear() { runs_.clear(); }

    // Calls `visit(block)` for the block number of every chunk block, in order.
    template <typename Visit>
    void forEachChunk(Visit visit) const {
        for (const Run& run : runs_) {
            const int first = run.line + run.before;
            for (int i = 1; i <= run.chunks; ++i) visit(first + i);
        }
    }

  private:
    struct Run {
        int line;
        int chunks;
        int before;  // chunk blocks of the lines before this one
    };
    std::vector<Run>::const_iterator firstRunFrom(int line) const {
        return std::lower_bound(runs_.begin(), runs_.end(), line,
                                [](const Run& run, int l) { return run.line < l; });
    }

    std::vector<Run> runs_;
};

}  // namespace pw::gui
