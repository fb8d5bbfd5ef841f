#!/bin/sh
# Makes the noise-reduction demo card's two samples from our own sources: a
# synthetic voice reading the text over steady white noise, the voice
# coming in after a stretch of noise alone, and that sample denoised the way
# the stand-in server denoises an upload, through the same filter.
# Usage: make-noise-reduction-samples.sh ESPEAK_NG FFMPEG SPEECH_TEXT DENOISE_FILTER OUTPUT_FOLDER
set -eu
espeak=$1
ffmpeg=$2
text=$3
filter=$4
out=$5

seconds=6
lead_in_ms=2000
mkdir -p "$out"
"$espeak" -v en -s 150 -w "$out/nr_speech.wav" -f "$text"
"$ffmpeg" -hide_banner -nostdin -loglevel error -y \
    -i "$out/nr_speech.wav" \
    -f lavfi -i "anoisesrc=color=white:amplitude=0.03:seed=1:sample_rate=22050:duration=$seconds" \
    -filter_complex "\
[0:a]aresample=22050,aformat=sample_fmts=fltp:channel_layouts=mono,adelay=delays=$lead_in_ms:all=1,apad=whole_dur=$seconds,atrim=duration=$seconds,volume=0.6[voice];\
[1:a]aformat=sample_fmts=fltp:channel_layouts=mono[noise];\
[voice][noise]amix=inputs=2:normalize=0[sample]" \
    -map "[sample]" -c:a libmp3lame -b:a 48k "$out/nr_sample_file.mp3"
"$ffmpeg" -hide_banner -nostdin -loglevel error -y \
    -i "$out/nr_sample_file.mp3" -af "$filter" -c:a libmp3lame -b:a 48k \
    "$out/nr_ml_denoised_file.mp3"
rm -f "$out/nr_speech.wav"
