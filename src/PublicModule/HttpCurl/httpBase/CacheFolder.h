#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

struct stat;

// A folder downloaded files are kept in, held open so that nothing done in it follows a
// link. The folders on its way below the program folder (below its parent for a folder
// elsewhere) are taken without following links and must be this user's: a link planted
// there leads nowhere. Names taken by the members must pass isFileName; any other name
// does nothing.
class CacheFolder
{
public:
    // The name every cache keeps the file of an address under: the text after its last
    // "/". Empty, which no cache takes, when that does not pass isFileName.
    static QString fileNameOf(const QString& qstrAddress);
    // A name that stays inside its folder: not empty, ".", "..", and without "/" or NUL
    // (which would cut the name short on its way to the system).
    static bool isFileName(const QString& qstrName);
    // Whether the folder lies below the program folder, where the caches are: the folders
    // a CacheFolder takes there are walked from the program folder itself.
    static bool isBelowProgram(const QString& qstrFolder);
    // Where a download into the path is kept until it is complete: the same name in the
    // folder "<folder>.parts" beside the path's folder. Apart from the files a cache hands
    // out, a part file is never one of them, whatever names an answer brings.
    static QString partPathOf(const QString& qstrPath);

    // Whose regular files and folders the caches take for this user's: getuid()'s, unless a
    // test names other owners, so that its own files or folders count as another user's.
    static void expectOwners(uid_t nFileOwner, uid_t nFolderOwner);
    // Whether `info` (from lstat or fstat) shows a regular file of this user.
    static bool isUsersFile(const struct stat& info);

    // Without bMake, a folder on the way that is missing or not a folder of this user
    // leaves this closed, so nothing is looked at or removed through it. With it (to write
    // in the folder), such a folder is replaced by a new one of this user (0700) first.
    explicit CacheFolder(const QString& qstrFolder, bool bMake = false);
    ~CacheFolder();
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

    // False when the folder could not be had; then nothing is done in it.
    bool isOpen() const { return m_fd >= 0; }
    // What stands at the name, a link itself and not what it leads to.
    bool look(const QString& qstrName, struct stat& info) const;
    // Removes what stands at the name, a folder with all it holds, without following a
    // link and without changing any mode. True when nothing stands there any more.
    bool remove(const QString& qstrName) const;
    // open(2) of the name in the folder, never through a link; -1 on failure.
    int open(const QString& qstrName, int nFlags, mode_t nMode = 0) const;
    // renameat(2) of the name in this folder to the name in the target folder.
    bool rename(const QString& qstrFrom, const CacheFolder& target, const QString& qstrTo) const;

    // What read found at a name.
    enum class Read
    {
        Whole,    // the content was read
        Missing,  // nothing there, or the folder could not be had
        Refused,  // not a regular file of this user (a link, a folder, a FIFO...)
        TooLarge, // over the bound asked for
    };
    // The whole content of a regular file of this user of at most nMaxBytes, opened without
    // following a link and never waited on; anything else leaves the content as it was.
    Read read(const QString& qstrName, qint64 nMaxBytes, QByteArray& content) const;
    // Replaces what stands at the name (a link itself, never what it leads to) by a file
    // of the content and mode, only once every byte is written: a failed write leaves what
    // was there as it was. The content goes to a temporary file beside it, which the write
    // holds locked until it is renamed or removed.
    bool write(const QString& qstrName, const QByteArray& content, mode_t nMode) const;
    // Removes the temporary files that writes cut short (a kill, a crash) left in the
    // folder: regular files of this user under such a name that no running write holds,
    // whichever process it runs in.
    void removeLeftovers() const;

private:
    bool takes(const QString& qstrName) const;
    // rename, with a folder standing at the target removed first.
    bool replace(const QString& qstrFrom, const QString& qstrTo) const;

    int m_fd = -1;
};
