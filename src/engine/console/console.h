#pragma once

#include "engine/scene/read.h"
#include "engine/scene/system.h"

#include <map>

namespace cinnabar {

/// Commands by name, with typed arguments. `help` lists them.
class Console : public Service<Console> {
public:
    /// `parameters` is how `help` shows the arguments. A command refuses them by throwing before it acts.
    template <class... Args>
    void Add(const std::string& name, std::string parameters, void (*function)(Args...)) {
        const auto run = [function]([[maybe_unused]] std::span<const Value> arguments) {
            [[maybe_unused]] auto next = arguments.begin();
            std::apply(function, std::tuple<Args...>{ReadAs<Args>(*next++)...});
        };
        commands[name] = {std::move(parameters), sizeof...(Args), run};
    }

    /// Runs a line, and says whether it was accepted. A refusal, and what the command logs, go to the output.
    bool Execute(const std::string& line);
    const std::vector<std::string>& Output() const { return output; }
    const std::vector<std::string>& History() const { return history; }

private:
    struct Command {
        std::string parameters;
        std::size_t arity;
        std::function<void(std::span<const Value>)> run;
    };

    void Dispatch(const std::string& name, std::span<const Value> arguments);

    std::map<std::string, Command> commands;
    std::vector<std::string> output, history;
};

}  // namespace cinnabar
