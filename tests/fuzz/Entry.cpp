// What libFuzzer calls. `PROGRAM --seeds FOLDER` only writes the seeds there.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/Console.h"
#include "engine/io/Files.h"
#include "fuzz/Fuzzer.h"

using namespace engine;

// libFuzzer calls this once, before the first input. Returning 0 lets the fuzzing begin.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Each line is rendered, since it may quote the input, and then dropped.
    Console::SetSink([](LogLevel, std::string_view text) { Console::Render(text, true); });
    if (*argc != 3 || std::string_view((*argv)[1]) != "--seeds") return 0;

    const std::filesystem::path folder = (*argv)[2];
    int number = 0;
    for (const std::string& seed : Seeds()) WriteFile(folder / ("seed-" + std::to_string(++number)), seed);
    // Leaving here keeps libFuzzer from taking the folder as an argument of its own.
    std::exit(0);
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t most);

// Changes of single bytes nearly always break a text's syntax before they make one of its numbers wild.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t most, unsigned seed) {
    constexpr const char* kInNumber = "0123456789.e-";
    constexpr std::string_view kWild[] = {"0",
                                          "-1",
                                          "1e-9",
                                          "1e-44",
                                          "999",
                                          "30000",
                                          "1000000",
                                          "-1000000",
                                          "1e30",
                                          "1e39",
                                          "2147483647",
                                          "-2147483648",
                                          "9223372036854775808"};
    // All chance comes from the given seed, so a mutation can be repeated exactly.
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    // The + 1 avoids a division by zero on empty input. A search that starts at the very end finds
    // nothing.
    const size_t digit = text.find_first_of("0123456789", random() % (size + 1));
    // Three times in four, or without a digit, the usual mutation is used.
    if (random() % 4 != 0 || digit == text.npos) return LLVMFuzzerMutate(data, size, most);

    // From the 5 in `"rate":9.5,` this goes back to the colon, so all of 9.5 is replaced. If the
    // number opens the text, npos + 1 wraps to 0.
    const size_t start = text.find_last_not_of(kInNumber, digit) + 1;
    text.replace(start, text.find_first_not_of(kInNumber, digit) - start, kWild[random() % std::size(kWild)]);
    // Copies at most the allowed size, so a text that grew too long is cut off.
    return text.copy(reinterpret_cast<char*>(data), most);
}

// The verdict is dropped, since a refusal is as good an outcome as acceptance.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
