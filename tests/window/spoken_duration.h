// How long the voice of this desktop's screen readers, espeak-ng at its
// default rate, takes to say a text: what a user waits through each time a
// reader speaks it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

#include <optional>

namespace byteloom::testing {

inline bool HasSpeechVoice() {
  return !QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty();
}

// The seconds of speech in a RIFF WAVE file: its sound data over its bytes a
// second. Empty when the file holds no such data.
inline std::optional<double> WaveSeconds(const QByteArray& wave) {
  if (!wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<quint32> bytesPerSecond;
  for (qsizetype chunk = 12; chunk + 8 <= wave.size();) {
    const QByteArray id = wave.mid(chunk, 4);
    const quint32 size = qFromLittleEndian<quint32>(wave.constData() + chunk + 4);
    if (id == "fmt " && chunk + 16 <= wave.size()) {
      bytesPerSecond = qFromLittleEndian<quint32>(wave.constData() + chunk + 16);
    }
    // The sound data is the file's last chunk, whatever size its header claims.
    if (id == "data") {
      if (!bytesPerSecond || *bytesPerSecond == 0) return std::nullopt;
      return static_cast<double>(wave.size() - chunk - 8) / *bytesPerSecond;
    }
    chunk += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// Seconds espeak-ng's `voice` ("en", "cmn") takes to say `text`; empty when
// it could not say it.
inline std::optional<double> SpokenSeconds(const QString& text, const QString& voice) {
  QTemporaryDir dir;
  const QString wavePath = dir.filePath(QStringLiteral("said.wav"));
  QProcess espeak;
  espeak.start(QStringLiteral("espeak-ng"), {"-v", voice, "-w", wavePath, "--stdin"});
  if (!espeak.waitForStarted()) return std::nullopt;
  espeak.write(text.toUtf8());
  espeak.closeWriteChannel();
  if (!espeak.waitForFinished(60000) || espeak.exitCode() != 0) return std::nullopt;
  QFile wave(wavePath);
  if (!wave.open(QIODevice::ReadOnly)) return std::nullopt;
  return WaveSeconds(wave.readAll());
}

}  // namespace byteloom::testing
