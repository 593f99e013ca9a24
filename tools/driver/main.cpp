/*
 * Plays the game from standard input: each line goes to the driver and its answer to standard
 * output, until the input ends. The exit code then tells whether the console counted any failure.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

#include "driver/Driver.h"
#include "engine/Console.h"
#include "engine/Jobs.h"

int main(int argc, char** argv) {
    LaunchOptions launch;
    uint64_t seed = 1;
    CLI::App commandLine("Plays Plinkora without a window: a command a line in, a line of JSON out.");
    commandLine.footer(
        "Commands: wait SECONDS, down X Y, move X Y, up, back, type TEXT, tree, pref KEY, shot FILE");
    launch.AddTo(commandLine);
    commandLine.add_option("--seed", seed, "The seed of chance")->type_name("N");
    CLI11_PARSE(commandLine, argc, argv);

    engine::Shielded("start", [&] {
        Driver driver(launch, seed);
        // `std::endl` flushes each answer, so a caller on a pipe can wait for it before sending
        // more.
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.Execute(line) << std::endl;
    });
    engine::Jobs::EndProcess(engine::Console::FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}
