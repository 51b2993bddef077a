// What the console learns from a module file without loading it: whether it
// is a shared object for this machine, its build id, whether it exports the
// contract record and with which versions, and its metadata record. Plain
// reads of the file's headers and of the few sections asked for; no code of
// the module runs and nothing of it is mapped executable.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class ModuleImage
{
public:
    // Reads the file's headers; see error() when it is no module for this
    // machine. The file is opened without following a symbolic link at its
    // last component and without blocking (a FIFO cannot hang the reader).
    explicit ModuleImage(const QString &absolutePath);

    // Empty when the file is an ELF shared object of this machine's class,
    // byte order and architecture whose headers and segments lie inside the
    // file; else why not, in English ("built for ARM aarch64, this console
    // runs on x86-64", "not an ELF file", "cut short", ...).
    const QString &error() const { return m_error; }
    bool isValid() const { return m_error.isEmpty(); }

    // The GNU build id note's bytes; empty when the file has none.
    QByteArray buildId() const { return m_buildId; }

    // The ".tovan_metadata" section's bytes; empty when the module has none.
    // False with a reason when the section is there but cannot be read
    // (outside the file, larger than a record may be).
    bool hasRecord() const { return m_hasRecord; }
    const QByteArray &record() const { return m_record; }

    // The exported "init_interface" data symbol, as the file holds it (the
    // two version fields; the function addresses are only known once the
    // module is loaded). False when the file exports no such record.
    bool hasInterface() const { return m_hasInterface; }
    // Whether the file has a dynamic symbol table to look in at all (a
    // module stripped of its section headers has none that can be found).
    bool hasSymbolTable() const { return m_hasSymbolTable; }
    qint32 interfaceVersion() const { return m_interfaceVersion; }
    qint32 toolkitVersion() const { return m_toolkitVersion; }

    // A name for an ELF machine number ("x86-64", "ARM aarch64", ...).
    static QString machineName(int machine);

private:
    QString m_error;
    QByteArray m_buildId;
    bool m_hasRecord = false;
    QByteArray m_record;
    bool m_hasInterface = false;
    bool m_hasSymbolTable = false;
    qint32 m_interfaceVersion = 0;
    qint32 m_toolkitVersion = 0;
};

// What identifies a module file's content cheaply: "build-id:<hex>" when the
// file has a GNU build id, else "sha256:<hex>" of the whole file; empty when
// the file cannot be read.
QByteArray moduleContentId(const QString &absolutePath);
