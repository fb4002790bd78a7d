#pragma once
// Command-line options shared by the game and the fixture program.
#include <string>

#include "app/driver.h"

namespace escape {

struct CommandLine {
    bool headless = false;
    bool help = false;
    DriverOptions driver;
    std::string error;  // set when the line could not be understood
};

CommandLine parseCommandLine(int argc, char** argv, const std::string& defaultAssets);
// What --help prints: every option, where progress is saved, and the window's keys.
std::string usageText(const std::string& defaultAssets);

}  // namespace escape
