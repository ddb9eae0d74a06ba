#pragma once

#include "draft_editor.h"

#include <QUndoStack>

#include <functional>

// Undo and redo of the draft: each edit is one step that holds the draft as it was before and
// after. A run of typing in one box, or of dragging one picture, is one step.
class DraftHistory {
public:
    enum class Kind { Other = -1, Naming = 1, Typing, Dragging };

    explicit DraftHistory(DraftEditor& editor);

    // Makes `change` to the editor a step; a change that returns false changed nothing and is
    // no step.
    bool edit(Kind kind, const std::function<bool()>& change);
    // False when there was nothing to undo or redo.
    bool undo();
    bool redo();
    void clear();

    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }

private:
    // The step below the next one to undo takes no more typing: the edit after an undo or a
    // redo is a step of its own.
    void closeLastStep();

    DraftEditor& editor_;
    QUndoStack stack_;
};
