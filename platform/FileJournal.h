#pragma once
#include <QString>
#include <vector>

class ReplacingFile;

// The folders and files one run makes below a folder, so that a run that does not succeed can take
// them all back. A file it replaces keeps its old content under a hidden second name beside it until
// the run is settled. Folders are made and files put in place without following symbolic links: a
// link standing where a folder or the file belongs fails the step, and nothing is written through it.
// Paths may be Windows or host paths.
class FileJournal {
public:
    FileJournal() = default;
    // A journal neither kept nor taken back (the run ended by an exception) takes back.
    ~FileJournal();
    FileJournal(const FileJournal&) = delete;
    FileJournal& operator=(const FileJournal&) = delete;

    // Makes the folders of rel ("a/b" or "a\b") below base, which must exist, one at a time. False
    // when a link, a file or anything but a plain folder stands in the way, or a folder cannot be made.
    bool makeFolders(const QString& base, const QString& rel);
    // Puts a written file in its target's place (ReplacingFile::commit), keeping the file it replaces.
    // False, and the target unchanged, when a link or a folder stands at the target or the commit fails.
    // Only the target itself is checked: its folder is one makeFolders made or went through.
    bool commit(ReplacingFile& file);

    // The run succeeded: what it wrote stays and the kept old contents go.
    void keep();
    // The run failed: newest first, every file it replaced gets its old content back, every file and
    // folder it made goes. False when something could not be put back.
    bool takeBack();

private:
    struct Step {
        QString path;  // host path of what the run made or replaced
        QString aside; // the replaced file's old content; empty for a file or folder the run made
        bool folder = false;
    };
    std::vector<Step> m_steps;
};
