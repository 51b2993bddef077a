// The examining program's answer, as tadmin-examine writes it to the pipe the
// console hands it and ModuleExaminer reads it:
//
//   1 byte   what became of the module: 'R' registered, 'X' refused,
//            'L' not loaded
//   4 bytes  the length of what follows, little-endian
//            'R': the metadata record (encodeRecord()); 'X' and 'L': the
//            reason, UTF-8
//
// and nothing after it. The length makes an answer cut short (the process
// died while writing) or one with bytes added tell itself apart from a
// whole one.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace ExamineAnswer {

constexpr char Registered = 'R';
constexpr char Refused = 'X';
constexpr char NotLoaded = 'L';
constexpr qsizetype HeaderSize = 5;

inline QByteArray make(char status, const QByteArray &payload)
{
    QByteArray answer(HeaderSize, Qt::Uninitialized);
    answer[0] = status;
    qToLittleEndian(quint32(payload.size()), answer.data() + 1);
    answer.append(payload);
    return answer;
}

} // namespace ExamineAnswer
