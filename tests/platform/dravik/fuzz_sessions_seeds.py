#!/usr/bin/env python3
# Writes the seeds of dravik_sessions_fuzzer (fuzz_sessions.cpp) into
# tests/data/dravik/sessions: one exchange per session the way a device or
# the platform plays it, and a few that break off or break the framing.
# The op numbers and field orders are those of Script::add.
import os
import struct
import sys

LOGIN, STREAM, REPLAY, DOWNLOAD, PLATFORM = range(5)
(RAW, FRAME, KEEPALIVE, ERROR, LOGIN_REPLY, EVENT, RESPONSE, STREAM_REPLY, STREAM_HEADER, MEDIA, STREAM_CLOSE,
 REPLAY_REPLY, REPLAY_END, PLATFORM_LOGIN_REPLY, PLATFORM_REPLY, PLATFORM_MESSAGE, PLATFORM_MEDIA, BARRIER) = range(18)

# Indexes into the tables of fuzz_sessions.cpp.
RESULTS = [0, -1, -2, -5, -7, -8, -10, -12, -14, -15, -16, -24, 1]
EVENTS = [2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 21, 23, 24, 31, 50, 51, 55, 76, 79, 80]
OPS = [1, 2, 3, 4, 5, 8, 12, 15, 16, 17]
COMMANDS = [1020, 3001, 3016, 3017, 1021, 3500, 1001, 1009, 1022, 3801, 2]
MESSAGES = [8195, 8196, 8197, 8198, 8199, 8202, 8205, 8217, 8218, 8227, 8229, 8236, 8237, 8243, 8249, 8261, 1012,
            1020, 1112, 3500, 9001]


def pick(table, value):
    return bytes([table.index(value)])


def short(text):
    data = text if isinstance(text, bytes) else text.encode()
    return bytes([len(data)]) + data


def long(text):
    data = text if isinstance(text, bytes) else text.encode()
    return struct.pack('<H', len(data)) + data


def login_reply(result=0, serial='HX0001'):
    return bytes([LOGIN_REPLY]) + pick(RESULTS, result) + short(serial) + short('HX-IPC') + b'\x00' + b'\x02' \
        + struct.pack('<Q', 4242)


def event(code, data, channel=0):
    return bytes([EVENT]) + pick(EVENTS, code) + bytes([channel]) + long(data)


def response(seq, op, command, text, result=0):
    return bytes([RESPONSE, seq]) + pick(OPS, op) + pick(COMMANDS, command) + pick(RESULTS, result) + b'\x00' \
        + long(text)


def header(video=True, audio=True):
    # form, video codec, width, height, rate, key interval, extra data, its
    # length (the bytes given), audio codec, rate, bits, channels, bit rate,
    # samples per frame
    form = (1 if video else 0) | (2 if audio else 0)
    extra = bytes.fromhex('0164001fffe1001967640028acd940780227e5c04400000fa40003a9823c60c6580100056beecb22c0')
    return bytes([STREAM_HEADER, form, 0, 0, 0, 0, 0]) + short(extra) + bytes([0, 0, 0, 0, 0, 0, 0])


def media(video=True, key=True, stamp_index=1, data=b'\x00\x00\x00\x01\x65\x88\x84\x00\x33\xff'):
    return bytes([MEDIA, 0 if video else 1, 0 if key else 1, stamp_index, 0]) + long(data)


def stream_answer_headers():
    # The 316-byte video header (codec at 4; width, height and frame rate
    # from 36), the 56-byte audio header (codec at 4; rate, bits and
    # channels from 36) and the audio codec's index (1: 256, with audio).
    video = bytearray(316)
    video[4:8] = b'H264'
    struct.pack_into('<i', video, 44, 25)
    struct.pack_into('<ii', video, 36, 1920, 1080)
    audio = bytearray(56)
    audio[4:9] = b'G711A'
    struct.pack_into('<iii', audio, 36, 8000, 16, 1)
    return bytes(video) + bytes(audio) + b'\x01'


def platform_message(message, form, body=b'', dev=0, result=0):
    return bytes([PLATFORM_MESSAGE]) + pick(MESSAGES, message) + bytes([dev]) + pick(RESULTS, result) \
        + bytes([form]) + body


SEEDS = {
    'login_answers_and_events': bytes([LOGIN, 0x0F]) + login_reply() + bytes([BARRIER])
        + response(2, 1, 1020, '<RESPONSE_PARAM SystemConfigString="ptz=1"/>')
        + response(3, 3, 3001, '<RESPONSE_PARAM ChannelId="0" Time="20261219" Stream="' + 'A' * 60 + '"/>')
        + event(21, '<PTZ Ret="0"/>') + event(6, 'audiotype=1,samplerate=8000,bits=16,channels=1,')
        + event(50, '8') + event(51, '10120000') + event(23, 'notice') + event(79, 'x' * 200)
        + response(0, 3, 1009, '', -1) + bytes([KEEPALIVE, 0]),
    'login_refused': bytes([LOGIN, 0]) + login_reply(-10),
    'login_config_download': bytes([LOGIN, 0x10]) + login_reply() + bytes([BARRIER])
        + response(2, 17, 2, '<Config><Net DHCP="0"/></Config>'),
    'login_config_upload': bytes([LOGIN, 0x20]) + login_reply() + bytes([BARRIER]) + response(2, 15, 2, '')
        + response(3, 16, 2, '') + event(14, '') + response(0, 3, 1001, '<RESPONSE_PARAM Ret="0"/>'),
    'login_bad_frame': bytes([LOGIN, 0x01]) + login_reply() + bytes([BARRIER])
        + bytes([RAW]) + short(b'DRVK\x02\x00\x03\x01\x00\x00\x00\x00\x00\x00\x00\x00'),
    'stream_with_recording': bytes([STREAM, 0x01]) + bytes([STREAM_REPLY, 0]) + bytes([BARRIER]) + header()
        + media() + media(key=False, stamp_index=2) + media(video=False) + event(76, '<X><MESSAGE_HEADER Msg_flag="0"/></X>')
        + event(24, '') + bytes([STREAM_CLOSE, 0]),
    'stream_header_refused': bytes([STREAM, 0x02]) + bytes([STREAM_REPLY, 0]) + header(audio=False)
        + media() + media(key=False) + media(key=False),
    'stream_media_before_header': bytes([STREAM, 0]) + bytes([STREAM_REPLY, 0]) + media() + header(),
    'stream_previews_full': bytes([STREAM, 0]) + bytes([STREAM_REPLY, 4]),
    'replay_recorded_and_controlled': bytes([REPLAY, 0x03]) + bytes([REPLAY_REPLY, 0]) + bytes([BARRIER])
        + header() + media() + media(key=False, stamp_index=3) + bytes([REPLAY_END, 0]),
    'replay_refused': bytes([REPLAY, 0]) + bytes([REPLAY_REPLY, 9]),
    'download_whole_span': bytes([DOWNLOAD, 0]) + bytes([REPLAY_REPLY, 0]) + header() + media(stamp_index=3)
        + media(key=False, stamp_index=3) + bytes([REPLAY_END, 0]),
    'download_lost': bytes([DOWNLOAD, 0x02]) + bytes([REPLAY_REPLY, 0]) + header(audio=False) + media(),
    'platform_watch_record_download': bytes([PLATFORM, 0x1F])
        + bytes([PLATFORM_LOGIN_REPLY, 0]) + short('demo') + short('42') + short('key') + bytes([BARRIER])
        + bytes([PLATFORM_REPLY, 2, 1, 0]) + short('')
        + platform_message(8196, 1, stream_answer_headers())
        + bytes([PLATFORM_MEDIA, 0, 0, 0, 1, 0]) + long(b'\x00\x00\x00\x01\x65\x88')
        + platform_message(8218, 5, header()[1:] + short('/rec/20261219/120000.mp4'))
        + bytes([PLATFORM_MEDIA, 0, 0, 0, 2, 0]) + long(b'\x00\x00\x00\x01\x65\x99')
        + platform_message(8237, 4, long('<RESPONSE_PARAM DownloadPos="50" Timestamp="43500000"/>'))
        + platform_message(8236, 4, long(''))
        + platform_message(8197, 0, long(b'<PTZ/>\x00dev-1'))
        + platform_message(8243, 3, long('<ComboInfo><flow><remind>1</remind></flow></ComboInfo>'))
        + platform_message(8195, 0, long('<DevList><Dev id="dev-1"/></DevList>')),
    'platform_refused': bytes([PLATFORM, 0]) + bytes([PLATFORM_LOGIN_REPLY, 1]) + short('') + short('') + short(''),
    'oversized_frame': bytes([STREAM, 0]) + bytes([STREAM_REPLY, 0])
        + bytes([RAW]) + short(b'DRVK\x01\x00\x02\x02\x00\x00\x00\x00\xff\xff\xff\x7f'),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, '..', '..', 'data', 'dravik', 'sessions')
    os.makedirs(out, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)
    print(f'{len(SEEDS)} seeds in {os.path.normpath(out)}', file=sys.stderr)


if __name__ == '__main__':
    main()
