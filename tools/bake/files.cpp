/*
 * Helps the bakers with files and programs: finds a drawing's pose file, reads and writes whole
 * files, and runs a program while collecting its output. A missing file reads as empty, while a
 * failed write or run throws.
 */
#include "bake/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace cinnabar::bake {

// A drawing's own file wins over the one its folder shares: for `a/cat.svg`, first
// `a/cat.poses.yaml`, then `a/poses.yaml`.
fs::path Source::Poses() const {
    if (name.extension() != ".svg" && name.extension() != ".png") return {};
    for (const fs::path& poses :
         {fs::path(name).replace_extension(".poses.yaml"), name.parent_path() / "poses.yaml"}) {
        if (fs::exists(content / poses)) return poses;
    }
    return {};
}

std::string ReadFile(const fs::path& path) {
    return fs::is_regular_file(path)
               ? (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str()
               : "";
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Flushed before the test, or an error in the last bytes would go unseen in the destructor.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

std::string Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    // The flag closes both ends in the child, except for the copies made by dup2.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot run " + command[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    pid_t child = 0;
    int status = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end is open, the loop below would never see the end of the output.
    close(ends[1]);

    std::string printed;
    char buffer[4096];
    // Read before waiting: a child facing a full pipe would never exit.
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, count);
    close(ends[0]);
    // After a failed spawn there is no child, and `status` already holds the error.
    if (status == 0) waitpid(child, &status, 0);
    if (status != 0)
        throw std::runtime_error(command[0] + " failed: " + printed.substr(0, printed.find('\n')));
    return printed;
}

}  // namespace cinnabar::bake
