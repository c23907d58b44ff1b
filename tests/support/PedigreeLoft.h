#pragma once
#include "Connection.h"
#include "TempRoot.h"

#include <QMap>
#include <QString>
#include <QVariant>

// A loft at the current layout (the template taken through the upgrade) in a fresh data root
// (CORVANE_ROOT points at it while the object lives), with the connection open.
class PedigreeLoft {
public:
    PedigreeLoft();
    ~PedigreeLoft();
    PedigreeLoft(const PedigreeLoft&) = delete;
    PedigreeLoft& operator=(const PedigreeLoft&) = delete;

    Connection db;

    // Adds a bird by its ring text (split on "-"); other columns as given, the rest NULL.
    void addBird(const QString& prefix, const QString& ringYear, const QString& number,
                 const QMap<QString, QVariant>& columns = {});
    // Writes a picture of the given size at a Windows path below the root; returns the path.
    QString addPicture(const QString& windowsPath, int width = 40, int height = 30);
    // Writes a file that is not a picture.
    QString addFile(const QString& windowsPath, const QByteArray& bytes);

    QString rootPath() const { return m_root.path(); }

private:
    TempRoot m_root;
};
