/*
 * Ties a folder to an object's life: the constructor makes it under a unique name, tests put files
 * below it through the object, and the destructor deletes the whole tree.
 */
#pragma once
// A fresh folder under the system's temporary folder for a test, removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "escape-test-XXXXXX").string();
        // mkdtemp fills in the six X characters in place, so path_ is taken from tmpl only after
        // the call.
        if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = tmpl;
    }
    ~TempDir() {
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

    void write(const std::string& rel, const std::string& text) const {
        std::filesystem::path p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};
