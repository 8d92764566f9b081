// Large generated data files for the benchmarks, in the temporary folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Writes `header` and then `rows` lines, each made by `line(i, buffer, size)` into a buffer of
// 96 bytes and returning its length; in pieces, so that making the file leaves no large buffer
// behind. Gives the file's full name.
template <class Line>
std::string writeDataFile(const std::string& name, std::string_view header, long rows, Line line) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string chunk(header);
    char buffer[96];
    for (long i = 0; i < rows; ++i) {
        chunk.append(buffer, static_cast<std::size_t>(line(i, buffer, sizeof buffer)));
        if (chunk.size() > (1 << 20)) {
            out << chunk;
            chunk.clear();
        }
    }
    out << chunk;
    return path;
}
