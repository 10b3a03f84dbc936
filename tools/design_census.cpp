// Prints the census of design files: records by kind, names, control arrays
// with their indices. Used while transcribing a design, to hold its counts
// next to the tables it comes from.
//
//   design_census DIRECTORY...      every *.design file below the directories
//
// Every design named in the files may stand as a user control's kind. A file
// the reader refuses is reported as "file:line: reason" and the exit code is 1;
// a directory that cannot be read is reported in one line, exit code 2.

#include "samples/DescriptionReader.h"
#include "samples/DesignCensus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

static std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

static std::string indexRanges(const std::vector<std::uint16_t> &indices)
{
    std::string text;
    for (std::size_t i = 0; i < indices.size();) {
        std::size_t j = i;
        while (j + 1 < indices.size() && indices[j + 1] == indices[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        text += std::to_string(indices[i]);
        if (j > i)
            text += (j == i + 1 ? ", " : "..") + std::to_string(indices[j]);
        i = j + 1;
    }
    return text;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: design_census DIRECTORY...\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(argv[i], error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().extension() == ".design")
                files.push_back(entry->path());
        }
        if (error) {
            std::cerr << "design_census: " << argv[i] << ": " << error.message() << "\n";
            return 2;
        }
    }
    std::sort(files.begin(), files.end(), [](const fs::path &a, const fs::path &b) {
        return a.filename() < b.filename();
    });

    std::set<std::string, std::less<>> userControls;
    for (const fs::path &file : files)
        userControls.insert(file.stem().string());

    int status = 0;
    for (const fs::path &file : files) {
        const samples::ReadResult result =
            samples::readDescription(readFile(file), file.filename().string(), userControls);
        if (!result.description) {
            std::cout << result.error.message() << "\n";
            status = 1;
            continue;
        }
        const samples::DesignCensus census = samples::takeCensus(*result.description);
        std::cout << result.description->name << ": " << census.records << " records in "
                  << census.names << " names (" << census.arrays << " arrays, "
                  << census.names - census.arrays << " single)\n";
        for (const auto &[kind, count] : census.byKind)
            std::cout << "  " << kind << " " << count << "\n";
        for (const auto &[name, indices] : census.arrayIndices)
            std::cout << "  array " << name << ": " << indexRanges(indices) << "\n";
    }
    return status;
}
