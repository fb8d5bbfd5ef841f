#!/bin/sh
# Makes the separation demo card's three samples from our own sources: a
# synthetic voice reading speech.txt over a chord of three sine tones spread
# across the stereo field. The vocals are the voice, the music the chord and
# the sample their sum, each a short low-bitrate MP3.
# Usage: make-separation-samples.sh ESPEAK_NG FFMPEG SPEECH_TEXT OUTPUT_FOLDER
set -eu
espeak=$1
ffmpeg=$2
text=$3
out=$4

seconds=5
mkdir -p "$out"
"$espeak" -v en -s 150 -w "$out/speech.wav" -f "$text"
# Voice in the centre, root tone left, fifth right, third in the middle.
"$ffmpeg" -hide_banner -nostdin -loglevel error -y \
    -i "$out/speech.wav" \
    -f lavfi -i "sine=frequency=261.63:duration=$seconds" \
    -f lavfi -i "sine=frequency=329.63:duration=$seconds" \
    -f lavfi -i "sine=frequency=392.00:duration=$seconds" \
    -filter_complex "\
[0:a]aresample=22050,aformat=sample_fmts=fltp:channel_layouts=mono,apad=whole_dur=$seconds,atrim=duration=$seconds,volume=0.6,asplit=2[voice][voicemix];\
[1:a]aresample=22050,aformat=sample_fmts=fltp[root];\
[2:a]aresample=22050,aformat=sample_fmts=fltp[third];\
[3:a]aresample=22050,aformat=sample_fmts=fltp[fifth];\
[root][third][fifth]join=inputs=3:channel_layout=3.0:map=0.0-FL|1.0-FC|2.0-FR,\
pan=stereo|FL=0.9*FL+0.5*FC|FR=0.5*FC+0.9*FR,aformat=sample_fmts=fltp,asplit=2[music][musicmix];\
[voicemix]pan=stereo|c0=c0|c1=c0[voicecentre];\
[voicecentre][musicmix]amix=inputs=2:normalize=0[sample]" \
    -map "[voice]" -ac 1 -c:a libmp3lame -b:a 32k "$out/twk_vocal_file.mp3" \
    -map "[music]" -c:a libmp3lame -b:a 48k "$out/twk_music_file.mp3" \
    -map "[sample]" -c:a libmp3lame -b:a 48k "$out/twk_sample_file.mp3"
rm -f "$out/speech.wav"
