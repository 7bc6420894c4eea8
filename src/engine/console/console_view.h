#pragma once

#include "engine/ui/widgets.h"

namespace cinnabar {

/// The console on the screen: backquote opens and closes it, and the arrow keys recall earlier lines.
class ConsoleView : public Component {
public:
    static void Describe(Type<ConsoleView>& type);
    void Awake() override;
    void Update() override;

private:
    void OnKey(const std::string& key);
    void Submit(const std::string& line);

    Ref<GameObject> panel;
    Ref<Text> output;
    Ref<InputField> field;
    int shownLines = 20;
    /// How many lines back in the history the field shows.
    int recalled = 0;
};

}  // namespace cinnabar
