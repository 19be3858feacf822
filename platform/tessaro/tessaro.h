/*
 * Tessaro: the local database of Pavolen.
 *
 * One SQLite file holds the local settings record, the local users, and per
 * user the devices, device groups, stored NVR channel names and record
 * schemes. Every function returns an int32: 0 on success, a negative
 * TESSARO_E_* code on failure. Lists are read into the caller's array with an
 * in/out count: in = the array's capacity, out = the rows written (never more
 * than the capacity). The caller uses the rows only when the result is 0.
 *
 * Text fields of the records are NUL-terminated 8-bit texts. A text field that
 * fills its whole array without a terminating NUL (a text that was cut on its
 * way into the record) is refused with TESSARO_E_TEXT_TOO_LONG; nothing is
 * stored silently cut. SystemConfigRecord is stored whole and not inspected.
 *
 * User names passed as plain `const char *` are read up to their NUL, at most
 * TESSARO_USER_NAME_SIZE bytes (the process-wide user name is a char[32]);
 * owner and serial texts of the NVR channel names at most
 * TESSARO_CHANNEL_TEXT_SIZE bytes.
 *
 * All functions are thread-safe: they share one process-wide connection and
 * each runs as one transaction.
 */
#ifndef TESSARO_H
#define TESSARO_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#define TESSARO_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define TESSARO_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

/* The one name of the database file, in the application folder. */
#define TESSARO_DB_FILE_NAME "pavolen.db"

/* The user under which the settings record is stored. */
#define TESSARO_SYSTEM_CONFIG_USER "admin"

/* Version of the file's schema, kept in PRAGMA user_version. */
#define TESSARO_SCHEMA_VERSION 1

/* PBKDF2-HMAC-SHA-256 work factor for new local user password hashes. */
#define TESSARO_PBKDF2_ITERATIONS 100000

/* Capacities the client uses for its arrays. */
#define TESSARO_MAX_USERS 1024
#define TESSARO_MAX_DEVICES 1024
#define TESSARO_MAX_GROUPS 1024
#define TESSARO_MAX_CHANNEL_NAMES 128
#define TESSARO_MAX_SCHEMES 256

#define TESSARO_USER_NAME_SIZE 32
#define TESSARO_CHANNEL_TEXT_SIZE 256

/* Result codes. */
#define TESSARO_OK 0
#define TESSARO_E_INVALID_ARG (-1)     /* null pointer, count < 1, empty key text */
#define TESSARO_E_NOT_OPEN (-2)        /* cms_db_init has not succeeded */
#define TESSARO_E_OPEN_FAILED (-3)     /* the file cannot be created, opened or protected */
#define TESSARO_E_NOT_A_DATABASE (-4)  /* the file is no SQLite database; left untouched */
#define TESSARO_E_SCHEMA_TOO_NEW (-5)  /* written by a newer program; left untouched */
#define TESSARO_E_FOREIGN_DATABASE (-6) /* an SQLite database of another program; left untouched */
#define TESSARO_E_NOT_FOUND (-7)       /* no such record */
#define TESSARO_E_TEXT_TOO_LONG (-8)   /* a text does not fit its field */
#define TESSARO_E_CONFLICT (-9)        /* the change would give two records the same key */
#define TESSARO_E_REFUSED (-10)        /* e.g. removing the group "Default" */
#define TESSARO_E_NO_MATCH (-11)       /* cms_db_checkUser: unknown user or wrong password */
#define TESSARO_E_SQL (-12)            /* SQLite reported an error (I/O, full disk, busy) */
#define TESSARO_E_CRYPTO (-13)         /* the password hash could not be computed */
#define TESSARO_E_DAMAGED (-14)        /* a page of the file cannot be read: the file is damaged */

/* ---- Records (little-endian, exact sizes; reserved bytes zero) ---- */

/* The local settings, one per database, stored under "admin". */
typedef struct SystemConfigRecord {
    int32_t startWithOs;        /*    0 item 11 */
    int32_t autoLogin;          /*    4 item 12 */
    int32_t liveView0;          /*    8 item 5 */
    int32_t pathExtra;          /*   12 item 2 */
    int32_t screenLocked;       /*   16 1 while the lock screen is up */
    int32_t timeSyncOn;         /*   20 item 4 */
    uint32_t timeSyncPacked;    /*   24 (interval s << 12) | (max error s & 0xFFF) */
    uint8_t reserved28[8];      /*   28 */
    char pictureFolder[300];    /*   36 */
    char videoFolder[300];      /*  336 */
    char recordFolder[300];     /*  636 */
    uint8_t reserved936[4];     /*  936 */
    char lastUser[32];          /*  940 item 13, may lack the NUL when 32 long */
    int32_t liveView1;          /*  972 */
    int32_t liveView2;          /*  976 */
    int32_t patrolInterval;     /*  980 BasicConfig[1] */
    int32_t language;           /*  984 BasicConfig[0]: 0 zh, 1 en, 2 tr */
    uint8_t reserved988[312];   /*  988 */
    int32_t modeFlags;          /* 1300 item 14 */
    int32_t hwAccel;            /* 1304 BasicConfig[4] */
    int32_t videoOutput;        /* 1308 BasicConfig[2]: 0 OpenGL, 1 Direct3D 9 */
    int32_t netSegmentAdapt;    /* 1312 BasicConfig[7] */
    int32_t multiThreadDecode;  /* 1316 BasicConfig[5] */
    int32_t playMode;           /* 1320 BasicConfig[3] */
    int32_t nvrFastFrames;      /* 1324 BasicConfig[6] */
    uint8_t reserved1328[16];   /* 1328 */
} SystemConfigRecord;

/* One local user or remembered platform account. */
typedef struct LocalUserRecord {
    int32_t id;               /*  0 row id; 0 on save = not yet stored */
    int32_t reserved4;        /*  4 */
    char name[32];            /*  8 at most 31 bytes */
    char password[32];        /* 40 clear text on save; on load only when rememberPassword */
    uint8_t reserved72[8];    /* 72 */
    int32_t loginType;        /* 80 0 local user, 1 platform account */
    int32_t rememberPassword; /* 84 nonzero: a readable copy is kept for the log-in dialog */
} LocalUserRecord;

/* One device of a user. */
typedef struct DeviceDbRow {
    int32_t id;                 /*    0 row id (written back by cms_db_saveDevices) */
    int32_t storeResult;        /*    4 written back by cms_db_saveDevices: 0 stored, < 0 refused */
    char devId[32];             /*    8 key within the user */
    char name[64];              /*   40 */
    char serialId[32];          /*  104 */
    char groupName[128];        /*  136 */
    int32_t kind;               /*  264 */
    char userName[32];          /*  268 */
    char password[32];          /*  300 */
    int32_t recentPlayCode;     /*  332 */
    int32_t reserved336;        /*  336 */
    char recentPlayText[1280];  /*  340 */
    int32_t devicePort;         /* 1620 */
    int32_t videoPort;          /* 1624 */
    int32_t channelType;        /* 1628 cameras: 1 single, 2 dual lens; else 0 */
    uint8_t reserved1632[16];   /* 1632 */
} DeviceDbRow;

/* One device group of a user. */
typedef struct DeviceGroupRecord {
    int32_t id;          /*   0 */
    int32_t reserved4;   /*   4 */
    char name[128];      /*   8 key within the user */
    int32_t recordAll;   /* 136 */
    int32_t playAll;     /* 140 */
} DeviceGroupRecord;

/* The stored name of one NVR or dual-lens camera channel. */
typedef struct NvrChannelNameRecord {
    char owner[256];     /*   0 local user, or platform account key */
    char serialId[256];  /* 256 */
    int32_t channel;     /* 512 1-based */
    char name[256];      /* 516 */
} NvrChannelNameRecord;

typedef struct RecordSchemeRange {
    int16_t start;  /* minute of day 0..1440 */
    int16_t end;    /* at most 1440 */
} RecordSchemeRange;

typedef struct RecordSchemeDay {
    int32_t iCount;                 /* 0..8 */
    RecordSchemeRange ranges[8];
} RecordSchemeDay;

typedef struct RecordSchemeDevice {
    char serialId[32];  /*  0 */
    int32_t kind;       /* 32 */
    int32_t channel;    /* 36 */
    int32_t streamType; /* 40 0 main, 1 sub */
} RecordSchemeDevice;

/* One record schedule of a user; schName is its key within the user. */
typedef struct RecordScheme {
    int32_t reserved0;                  /*     0 */
    int32_t reserved4;                  /*     4 */
    char schName[32];                   /*     8 */
    int32_t iSchType;                   /*    40 */
    int32_t iTurnOn;                    /*    44 */
    int32_t iFullPolicy;                /*    48 */
    int32_t reserved52;                 /*    52 */
    char storagePath[32][256];          /*    56 */
    int32_t iStoragePathCount;          /*  8248 */
    int32_t iTimeFile;                  /*  8252 */
    int32_t reserved8256;               /*  8256 */
    int32_t reserved8260;               /*  8260 */
    int32_t iRecordAudio;               /*  8264 */
    int32_t reserved8268;               /*  8268 */
    RecordSchemeDay days[7];            /*  8272 Monday first */
    RecordSchemeDevice devices[256];    /*  8524 */
    int32_t iDevCount;                  /* 19788 */
} RecordScheme;

TESSARO_STATIC_ASSERT(sizeof(SystemConfigRecord) == 1344, "SystemConfigRecord size");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, timeSyncOn) == 20, "timeSyncOn");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, timeSyncPacked) == 24, "timeSyncPacked");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, pictureFolder) == 36, "pictureFolder");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, videoFolder) == 336, "videoFolder");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, recordFolder) == 636, "recordFolder");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, lastUser) == 940, "lastUser");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, liveView1) == 972, "liveView1");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, patrolInterval) == 980, "patrolInterval");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, language) == 984, "language");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, modeFlags) == 1300, "modeFlags");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, hwAccel) == 1304, "hwAccel");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, videoOutput) == 1308, "videoOutput");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, netSegmentAdapt) == 1312, "netSegmentAdapt");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, multiThreadDecode) == 1316, "multiThreadDecode");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, playMode) == 1320, "playMode");
TESSARO_STATIC_ASSERT(offsetof(SystemConfigRecord, nvrFastFrames) == 1324, "nvrFastFrames");

TESSARO_STATIC_ASSERT(sizeof(LocalUserRecord) == 88, "LocalUserRecord size");
TESSARO_STATIC_ASSERT(offsetof(LocalUserRecord, name) == 8, "name");
TESSARO_STATIC_ASSERT(offsetof(LocalUserRecord, password) == 40, "password");
TESSARO_STATIC_ASSERT(offsetof(LocalUserRecord, loginType) == 80, "loginType");
TESSARO_STATIC_ASSERT(offsetof(LocalUserRecord, rememberPassword) == 84, "rememberPassword");

TESSARO_STATIC_ASSERT(sizeof(DeviceDbRow) == 1648, "DeviceDbRow size");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, storeResult) == 4, "storeResult");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, devId) == 8, "devId");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, name) == 40, "name");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, serialId) == 104, "serialId");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, groupName) == 136, "groupName");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, kind) == 264, "kind");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, userName) == 268, "userName");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, password) == 300, "password");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, recentPlayCode) == 332, "recentPlayCode");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, recentPlayText) == 340, "recentPlayText");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, devicePort) == 1620, "devicePort");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, videoPort) == 1624, "videoPort");
TESSARO_STATIC_ASSERT(offsetof(DeviceDbRow, channelType) == 1628, "channelType");

TESSARO_STATIC_ASSERT(sizeof(DeviceGroupRecord) == 144, "DeviceGroupRecord size");
TESSARO_STATIC_ASSERT(offsetof(DeviceGroupRecord, name) == 8, "name");
TESSARO_STATIC_ASSERT(offsetof(DeviceGroupRecord, recordAll) == 136, "recordAll");
TESSARO_STATIC_ASSERT(offsetof(DeviceGroupRecord, playAll) == 140, "playAll");

TESSARO_STATIC_ASSERT(sizeof(NvrChannelNameRecord) == 772, "NvrChannelNameRecord size");
TESSARO_STATIC_ASSERT(offsetof(NvrChannelNameRecord, serialId) == 256, "serialId");
TESSARO_STATIC_ASSERT(offsetof(NvrChannelNameRecord, channel) == 512, "channel");
TESSARO_STATIC_ASSERT(offsetof(NvrChannelNameRecord, name) == 516, "name");

TESSARO_STATIC_ASSERT(sizeof(RecordSchemeRange) == 4, "RecordSchemeRange size");
TESSARO_STATIC_ASSERT(sizeof(RecordSchemeDay) == 36, "RecordSchemeDay size");
TESSARO_STATIC_ASSERT(sizeof(RecordSchemeDevice) == 44, "RecordSchemeDevice size");
TESSARO_STATIC_ASSERT(sizeof(RecordScheme) == 19792, "RecordScheme size");
TESSARO_STATIC_ASSERT(offsetof(RecordScheme, schName) == 8, "schName");
TESSARO_STATIC_ASSERT(offsetof(RecordScheme, iSchType) == 40, "iSchType");
TESSARO_STATIC_ASSERT(offsetof(RecordScheme, storagePath) == 56, "storagePath");
TESSARO_STATIC_ASSERT(offsetof(RecordScheme, iStoragePathCount) == 8248, "iStoragePathCount");
TESSARO_STATIC_ASSERT(offsetof(RecordScheme, iTimeFile) == 8252, "iTimeFile");
TESSARO_STATIC_ASSERT(offsetof(RecordScheme, iRecordAudio) == 8264, "iRecordAudio");
TESSARO_STATIC_ASSERT(offsetof(RecordScheme, days) == 8272, "days");
TESSARO_STATIC_ASSERT(offsetof(RecordScheme, devices) == 8524, "devices");
TESSARO_STATIC_ASSERT(offsetof(RecordScheme, iDevCount) == 19788, "iDevCount");

/* ---- Opening ---- */

/*
 * Opens the database file at `path`. flag 1: create the file when it is
 * missing; flag 0: the file must exist. Opening the path that is already open
 * returns 0 and keeps the connection (the settings store and the playback
 * layer both open the same file); another path closes the current file
 * first. The file is made owner-only (0600) at creation and on every open.
 * A file that is not a database of this program, or whose schema is newer,
 * is refused (TESSARO_E_NOT_A_DATABASE, TESSARO_E_FOREIGN_DATABASE,
 * TESSARO_E_SCHEMA_TOO_NEW) and left byte for byte as it was.
 */
int32_t cms_db_init(const char *path, int32_t flag);

/* ---- Settings record ---- */

/* TESSARO_E_NOT_FOUND while no record was saved for `user`. */
int32_t cms_db_getSystemConfig(const char *user, SystemConfigRecord *record);
int32_t cms_db_saveSystemConfig(const char *user, const SystemConfigRecord *record);

/* ---- Local users ----
 * A user row is identified by (name, loginType). Its password is stored as a
 * salted PBKDF2-HMAC-SHA-256 hash; a readable copy is kept only while
 * rememberPassword is set, and cms_db_loadUser returns the password field
 * empty for every other row. Saving an empty password keeps the stored hash
 * (and drops the readable copy when rememberPassword is 0); saving the
 * password the row's hash already holds keeps that salt and hash. */
int32_t cms_db_loadUser(LocalUserRecord *users, int32_t *count);
int32_t cms_db_saveUser(const LocalUserRecord *users, int32_t count);
/* 0 when a local user (loginType 0) of that name has that password;
 * TESSARO_E_NO_MATCH otherwise. Both texts are read up to 32 bytes. */
int32_t cms_db_checkUser(const char *name, const char *password);

/* ---- Devices of a user, keyed by devId ----
 * saveDevices stores new rows and replaces rows of a devId already stored;
 * it writes each row's id and storeResult back. Rows that cannot be stored
 * (empty devId, a text without its NUL, a devId that an earlier row of the
 * same call has: TESSARO_E_CONFLICT, the earlier row stays) get a negative
 * storeResult; the result is 0 when at least one row was stored and the
 * first row's error otherwise.
 * delDevices removes the rows of the given devIds (absent ones are no error).
 * modifyDevice finds the stored row by current->devId and replaces it with
 * `changed` (which may carry a new devId). `flag` arguments are ignored.
 * modifyDevices does the same for `count` pairs in one transaction: results[i]
 * gets what modifyDevice would return for pair i on its own (a refused pair
 * changes nothing and the others are still stored). The result is 0 when the
 * transaction was committed, or the error that left every row as it was. */
int32_t cms_db_getDevices(const char *user, DeviceDbRow *rows, int32_t *count, int32_t flag);
int32_t cms_db_saveDevices(const char *user, DeviceDbRow *rows, int32_t count, int32_t flag);
int32_t cms_db_delDevices(const char *user, const DeviceDbRow *rows, int32_t count);
int32_t cms_db_modifyDevice(const char *user, const DeviceDbRow *current,
                            const DeviceDbRow *changed, int32_t flag);
int32_t cms_db_modifyDevices(const char *user, const DeviceDbRow *current,
                             const DeviceDbRow *changed, int32_t *results, int32_t count);
/* For a device table that cannot be read (TESSARO_E_DAMAGED): first copies
 * the whole file, page by page as it is, to `backupPath` (a new file, mode
 * 0600), then, in one transaction, starts a new device table with every row
 * that can still be read on its own and keeps the damaged table under
 * another name without reading it again. *rescued gets the number of rows
 * taken over. 0 done; otherwise the file is as it was (a copy already made
 * stays). */
int32_t cms_db_setDamagedDevicesAside(const char *backupPath, int32_t *rescued);

/* ---- NVR channel names, keyed by (owner, serialId, channel) ----
 * Read in ascending channel order. */
int32_t cms_db_getNVRChannelName(const char *owner, const char *serialId,
                                 NvrChannelNameRecord *records, int32_t *count);
int32_t cms_db_saveNVRChannelName(const NvrChannelNameRecord *record);

/* ---- Device groups of a user, keyed by name ----
 * Saving a stored name replaces its flags. The group "Default" cannot be
 * removed (TESSARO_E_REFUSED); removing an absent group is no error. */
int32_t cms_db_loadDeviceGroup(const char *user, DeviceGroupRecord *groups, int32_t *count);
int32_t cms_db_saveDeviceGroup(const char *user, const DeviceGroupRecord *groups, int32_t count);
int32_t cms_db_removeDeviceGroup(const char *user, const char *name);

/* ---- Record schemes of a user, keyed by schName ----
 * Saving a stored name replaces the stored scheme; deleting an absent one is
 * no error. `count` is the number of records at the pointer (the client
 * passes 1). */
int32_t cms_db_getRecordScheme(const char *user, RecordScheme *schemes, int32_t *count);
int32_t cms_db_saveRecordScheme(const char *user, const RecordScheme *schemes, int32_t count);
int32_t cms_db_delRecordScheme(const char *user, const RecordScheme *schemes, int32_t count);

/* ---- Helpers of this library (not part of the record calls) ---- */

/* Closes the open file, if any (tests; the end of the program). */
void tessaro_close(void);

/* A short English text naming a result code, for log lines. */
const char *tessaro_error_text(int32_t code);

/*
 * Copies `src` into the fixed field `dst` of `size` bytes, always
 * NUL-terminated. Returns 0 when the whole text fitted and
 * TESSARO_E_TEXT_TOO_LONG when it had to be cut (the field then holds the cut
 * text; a caller that must not lose text refuses the record).
 */
int32_t tessaro_put_text(char *dst, size_t size, const char *src);

#ifdef __cplusplus
}
#endif

#endif /* TESSARO_H */
