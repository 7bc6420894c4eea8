/*
 * Splits a line into a command name and arguments, runs the command, and gathers its log messages
 * and any refusal in one output. Commands refuse by throwing, which ends as a line of output and a
 * false result.
 */
#include "engine/console/console.h"

#include "engine/base/log.h"
#include "engine/console/console_view.h"
#include "engine/modules.h"
#include "engine/scene/registry.h"

#include <sstream>
#include <thread>

namespace cinnabar {

bool Console::Execute(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    // A blank line is accepted, but leaves no trace in history or output.
    if (!(words >> name)) return true;
    std::vector<Value> arguments;
    for (std::string word; words >> word;) arguments.push_back(Value::Scalar(word));

    // Recorded before it runs, so that a refused line can be recalled too.
    history.push_back(line);
    output.push_back("> " + line);
    const Log::Listener echo(
        [this, main = std::this_thread::get_id()](Log::Level, const std::string& message) {
            constexpr std::size_t LONGEST_ECHO = 200;
            // Messages from other threads are left out, because `output` has no lock.
            if (std::this_thread::get_id() == main) output.push_back(message.substr(0, LONGEST_ECHO));
        });
    try {
        Dispatch(name, arguments);
        return true;
    } catch (const std::exception& error) {
        output.emplace_back(error.what());
        return false;
    }
}

void Console::Dispatch(const std::string& name, std::span<const Value> arguments) {
    if (name == "help") {
        for (const auto& [known, command] : commands) output.push_back(known + " " + command.parameters);
        return;
    }
    const auto command = commands.find(name);
    if (command == commands.end())
        throw std::invalid_argument(fmt::format("unknown command '{}'; 'help' lists them", name));
    // Must precede the call: `run` reads as many values as the command has parameters, without
    // looking for the end.
    if (arguments.size() != command->second.arity) {
        throw std::invalid_argument(fmt::format("usage: {} {}", name, command->second.parameters));
    }
    command->second.run(arguments);
}

void RegisterConsole(Registry& registry) {
    registry.AddSystem<Console>().Add<ConsoleView>("ConsoleView");
}

}  // namespace cinnabar
