/*
 * Records each DraftEditor edit as a QUndoStack command that holds the editor's state before and
 * after it. edit() takes the state, runs the change and pushes a step only when the change reports
 * one. undo() and redo() move along the stack, then close the step now on top so later typing
 * cannot merge into it. Until closed, a step of one kind on one word absorbs the next such step.
 */
#include "draft_history.h"

#include <QUndoCommand>

namespace {

// Changes undone at most: the voices in them are shared, not copied.
constexpr int undoDepth = 200;

class DraftStep : public QUndoCommand {
public:
    DraftStep(DraftEditor& editor, DraftHistory::Kind kind, DraftEditor::State before, DraftEditor::State after)
        : editor_(editor), kind_(kind), word_(before.current), before_(std::move(before)), after_(std::move(after))
    {
    }

    int id() const override { return int(kind_); }

    // Keeps its own before_ and takes the later after_. So typing "c", "a", "t" into word 2's noun
    // undoes in one go to the noun as it was before "c". Qt asks only when both ids match and are
    // not -1, so Other never merges.
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const DraftStep*>(other);
        if (closed_ || next->word_ != word_)
            return false;
        after_ = next->after_;
        return true;
    }

    // Pushed after the edit is made: only a later redo makes it again.
    void redo() override
    {
        if (made_)
            editor_.restore(after_);
        made_ = true;
    }

    void undo() override { editor_.restore(before_); }

    void close() { closed_ = true; }

private:
    DraftEditor& editor_;
    DraftHistory::Kind kind_;
    int word_;
    DraftEditor::State before_;
    DraftEditor::State after_;
    bool made_ = false;
    bool closed_ = false;
};

}  // namespace

DraftHistory::DraftHistory(DraftEditor& editor) : editor_(editor)
{
    // setUndoLimit takes effect only on an empty stack, which the constructor still has.
    stack_.setUndoLimit(undoDepth);
}

bool DraftHistory::edit(Kind kind, const std::function<bool()>& change)
{
    DraftEditor::State before = editor_.state();
    if (!change())
        return false;
    stack_.push(new DraftStep(editor_, kind, std::move(before), editor_.state()));
    return true;
}

bool DraftHistory::undo()
{
    if (!stack_.canUndo())
        return false;
    stack_.undo();
    closeLastStep();
    return true;
}

bool DraftHistory::redo()
{
    if (!stack_.canRedo())
        return false;
    stack_.redo();
    closeLastStep();
    return true;
}

void DraftHistory::clear()
{
    stack_.clear();
}

void DraftHistory::closeLastStep()
{
    // The command at index() - 1 is the next one to undo and the one a new push would merge with;
    // at index 0 there is none.
    if (stack_.index() > 0)
        static_cast<DraftStep*>(const_cast<QUndoCommand*>(stack_.command(stack_.index() - 1)))->close();
}
