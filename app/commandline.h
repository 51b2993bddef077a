// The console's command line: -ip, -id, -na, -pa, -po and the help forms.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLineRequest
{
    bool help = false;   // a help form was given: end at once with 0
    QString host;
    QString port;
    QString id;          // application id as given (decimal text)
    QString user;
    QString passwd;

    // Host, application id, user and password all present.
    bool isDirectConnection() const;
    // The decimal value of the id; text that is not a number gives 0.
    int idValue() const;
};

// Reads the arguments after the program name, in order; later ones overwrite.
CommandLineRequest parseCommandLine(const QStringList &arguments);

// Overwrites the value of every -pa argument in the process's own argument
// memory, so that other local users cannot read the password in the process
// list (/proc/<pid>/cmdline). Call right after the arguments are read.
void hidePasswordArguments(int argc, char **argv);
