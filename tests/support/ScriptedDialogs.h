#pragma once

#include "Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace testing {

// Dialogs for window tests: every question, message, error and save dialog is recorded, and
// answered from what the test queued. An unqueued question is answered No, an unqueued save
// dialog is cancelled, and both are counted as unexpected so that the test can fail on them.
class ScriptedDialogs final : public shell::Dialogs
{
public:
    struct Question
    {
        QString caption;
        QString text;
        shell::DialogIcon icon;
    };
    struct Message
    {
        QString caption;
        QString text;
    };

    void answerNext(bool yes) { m_answers.push_back(yes); }
    void chooseNext(std::optional<QString> path) { m_paths.push_back(std::move(path)); }
    // The files the next open dialog chooses; an empty list cancels it.
    void chooseFilesNext(QStringList files) { m_files.push_back(std::move(files)); }
    void chooseFolderNext(std::optional<QString> folder) { m_folders.push_back(std::move(folder)); }

    bool askYesNo(QWidget *, const QString &caption, const QString &text, shell::DialogIcon icon) override
    {
        questions.append({caption, text, icon});
        if (m_answers.empty()) {
            ++unexpected;
            return false;
        }
        const bool answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    void showMessage(QWidget *, const QString &caption, const QString &text) override
    {
        messages.append({caption, text});
    }

    void showError(QWidget *, const QString &text) override { errors.append(text); }

    std::optional<QString> chooseSaveFile(QWidget *, const shell::SaveFileOptions &options) override
    {
        saveRequests.append(options);
        if (m_paths.empty()) {
            ++unexpected;
            return std::nullopt;
        }
        const std::optional<QString> next = m_paths.front();
        m_paths.pop_front();
        if (!next)
            return std::nullopt;
        return *next;
    }

    QStringList chooseOpenFiles(QWidget *, const QString &caption) override
    {
        openRequests.append(caption);
        if (m_files.empty()) {
            ++unexpected;
            return {};
        }
        const QStringList next = m_files.front();
        m_files.pop_front();
        return next;
    }

    std::optional<QString> chooseFolder(QWidget *, const QString &caption) override
    {
        openRequests.append(caption);
        if (m_folders.empty()) {
            ++unexpected;
            return std::nullopt;
        }
        const std::optional<QString> next = m_folders.front();
        m_folders.pop_front();
        return next;
    }

    bool allAnswersUsed() const { return m_answers.empty() && m_paths.empty() && m_files.empty() && m_folders.empty(); }

    QList<Question> questions;
    QList<Message> messages;
    QStringList errors;
    QList<shell::SaveFileOptions> saveRequests;
    QStringList openRequests; // the captions of the open-files and folder dialogs, in order
    int unexpected = 0;

private:
    std::deque<bool> m_answers;
    std::deque<std::optional<QString>> m_paths;
    std::deque<QStringList> m_files;
    std::deque<std::optional<QString>> m_folders;
};

} // namespace testing
