// Stands in for libFuzzer where the compiler has none: feeds every file
// named on the command line, or found below a folder named there, to the
// target once. A property that fails aborts, as it does under libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace fs = std::filesystem;

static void runOne(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "Running: %s\n", file.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
}

int main(int argc, char **argv)
{
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("-"))
            continue; // libFuzzer's options mean nothing here
        if (fs::is_directory(argument)) {
            for (const auto &entry : fs::recursive_directory_iterator(argument)) {
                if (entry.is_regular_file()) {
                    runOne(entry.path());
                    ++inputs;
                }
            }
        } else {
            runOne(argument);
            ++inputs;
        }
    }
    std::fprintf(stderr, "Ran %d inputs.\n", inputs);
    return 0;
}
