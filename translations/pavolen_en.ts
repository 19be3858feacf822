<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AL_FaceRec_Widget</name>
    <message>
        <source>Face recognition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AL_HighParabola_Widget</name>
    <message>
        <source>High altitude parabola</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AL_HumanDetRegionCross_Widget</name>
    <message>
        <source>Humanoid detection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AL_HumanDetection_Widget</name>
    <message>
        <source>Humanoid detection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AL_HumanoidAlarm_Widget</name>
    <message>
        <source>Humanoid detection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AL_IOInput_Widget</name>
    <message>
        <source>IO Input Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normally Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normally Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Duration(0-60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time entry must not exceed 24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add failure, please confirm whether the time conflicts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a period of time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AL_ItemWidgetFactory</name>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All day arming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night arming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom arming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReDrawLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LightAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AudioAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face recognition period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light alarm period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audible alarm period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DrawLine Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowIdentifyBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowWarningLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Plate Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong light suppression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License plate recognition period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Alarm Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LightAlarmArmingMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AudioAlarmTimes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AudioAlarmArmingMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>humanoid alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmPushArmingMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RedBlueLightAlarmArmingMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrackAlarmArmingMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>humanoid track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>humanoid trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red and blue lights alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forbidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm push peroid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO alarm period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track alram period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High altitude parabola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowTrackLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrossBroundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bothway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AL_LicensePlate_Widget</name>
    <message>
        <source>License Plate Recognition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AL_MoveDetect_Widget</name>
    <message>
        <source>Motion Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity(1-100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Threshold(1-100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Night Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Sensitivity(1-100) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Alarm Threshold(1-100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Alarm Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Duration(0-60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add failed, please confirm if the time conflicts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than 24 time slots!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please input Sensitivity value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please input Threshold value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please input night sensitivity value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please input night threshold value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please input ouput duration value!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AL_VehicleDetRegionCoss_Widget</name>
    <message>
        <source>Vehicle detection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutWidget</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0.0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2021-06-02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64bit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddChannelDevDlg</name>
    <message>
        <source>Designated DeviceLogin Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has already existed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddChannelDevDlg</source>
        <translation>Designated DeviceLogin Settings</translation>
    </message>
</context>
<context>
    <name>AddClientDevDlg</name>
    <message>
        <source>AddClientDevDlg</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Device information is incomplete, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name is too long (at most %1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has been added!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddPresetDlg</name>
    <message>
        <source>Form</source>
        <translation>Add Preset Point</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Preset Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Preset point can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to overwrite the previous preset point position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset point:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddstrategyDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Add strategy</translation>
    </message>
    <message>
        <source>Add strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmRecordPage</name>
    <message>
        <source>IO Alarm Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Alarm Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken Network Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second,0 means that the network automatically stops when it recovers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precapture Time(1-5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Time(10-600)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmSnapPage</name>
    <message>
        <source>Motion Alarm Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Time(1-60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO Alarm Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken Network Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Time(0-60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second,0 means that the network automatically stops when it recovers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precapture Time(1-5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmSoundSettingWidget</name>
    <message>
        <source>This feature does not support the current language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning area, please leave quickly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The area is dangerous, please do not approach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello, welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private area, no entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The water is dangerous, pay attention to safety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dangerous at height, please do not climb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valuable items, please do not touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the alarm text, up to 25 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the alarm text, up to 50 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online text to speech is off: its service is not set up in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording audition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check whether the microphone can be used normally before recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network connection, local text-to-speech engine is used, male and female voices cannot be selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TTS engine available, please connect to the Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech synthesis failed, please check the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local speech synthesis failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the alarm text, no more than 25 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local file is missing, there is no text-to-speech engine available, please connect to the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network connection, use local text-to-speech engine, please choose female voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network connection, use local text-to-speech engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file update successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum recording time is 8 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1`%2``</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please record first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio output device can play the sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchOperationDlg</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(*.tgz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the config file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload config file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config file upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device for this operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable selection of hard disk root directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select save path!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download config file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config file download...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device restart failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device restart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device reset failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device reset..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful synchronization time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization system time failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config file upload success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config file upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Upload And Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uplode File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downlode File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart and recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization system time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade takes about 3 minutes.Do not power off during the process.After loading is successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check whether the device version is updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuring compressed files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Uploading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(*.bin);;File(*.gz);;All Files(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select file to be upgraded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade file match failed(%1), Stop upgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This directory does not upgrade firmware, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR does not support batch upgrades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure to match firmware files with devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking file timeout, upgrade failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebooting devices......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file can not upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file belongs to the device %1. Upload it to %2 as well?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BatchOperationDlg</source>
        <translation>Batch Operation</translation>
    </message>
    <message>
        <source>The device refused to restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device refused to reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade succeed, version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device restart timeout, restart failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device offline, upgrade failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAutoModifyIPDlg</name>
    <message>
        <source>CAutoModifyIPDlg</source>
        <translation>Modify IP</translation>
    </message>
    <message>
        <source>Modifying device&apos;s IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCountDownDlg</name>
    <message>
        <source>CCountDownDlg</source>
        <translation>Please Wait</translation>
    </message>
    <message>
        <source>Searching devices, please wait.....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceManagement</name>
    <message>
        <source>CDeviceManagement</source>
        <translation>Device Manage</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Remote Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB28181</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSysBasicConfig</name>
    <message>
        <source>【Restart to take effect】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>【Replay takes effect】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL GPU Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct3D9 GPU Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Little Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hwaccel Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dxva2 Hwaccel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiThread Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol interval time(seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Fast Frame Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only I Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network segment adaptation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you add a device after you start, the device IP is automatically modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a whole number above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSysPathConfig</name>
    <message>
        <source>Manual Record Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Backup Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>【Restart to take effect】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path address can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSysTimeConfig</name>
    <message>
        <source>Synchronization interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(2-86400)s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum time error permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(2-300)s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization system time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync interval input is incorrect. Please enter a correct value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Maximum time error permitted input is incorrect. Please enter a correct value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>CSystemConfig</source>
        <translation>Sys.Setting</translation>
    </message>
    <message>
        <source>Basic setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelAddress</name>
    <message>
        <source>IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelEditDevDlg</name>
    <message>
        <source>Login Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-Login Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChannelEditDevDlg</source>
        <translation>Login Setting</translation>
    </message>
</context>
<context>
    <name>ChannelLoginForm</name>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main stream port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set IP address or domain name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main stream path cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sub stream config of rtsp should be all empty or all not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main stream path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sub stream port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sub stream path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelModifyAllIPDlg</name>
    <message>
        <source>Batch Modify IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address can not be null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Subnet mask can not be null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gateway can not be null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address is occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChannelModifyAllIPDlg</source>
        <translation>Batch Modify IP</translation>
    </message>
</context>
<context>
    <name>ChannelModifyIPDlg</name>
    <message>
        <source>Modify IPAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify IP-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Subnet mask can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gateway can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the IP failure, please re-enter IP!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address is occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChannelModifyIPDlg</source>
        <translation>Modify IP</translation>
    </message>
</context>
<context>
    <name>DelPresetDlg</name>
    <message>
        <source>Delete Preset Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DelPresetDlg</source>
        <translation>Delete Preset Point</translation>
    </message>
</context>
<context>
    <name>DeviceManageWidget</name>
    <message>
        <source>connection succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user or password error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceManageWidget</source>
        <translation>Device Manage</translation>
    </message>
    <message>
        <source>Searched device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start SearchDev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-Click Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close DCHP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Full Netcom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Full Netcom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Upgrades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Netcom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop SearchDev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of device management has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are different network segment, modify these device&apos;s IP?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has been added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 devices can be added, the maximum device allows %2 devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices could not be given a free address and were not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 devices could not be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete device failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices did not accept their new address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient available IP addresses, some devices have not been modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the factory settings of %1 device(s)? Their settings will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 devices refused the factory restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 device(s) from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device for this operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered with the address &quot;%2&quot;, which is no IPv4 address: not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps its address %2 in the list: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed: LAN devices are off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices outside 127.0.0.0/8 are reached only with AllowLanDevices=true in section Settings of pavolen.ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditChannelNameDlg</name>
    <message>
        <source>Modify the channel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvif protocol access devices do not support channel setting functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtsp protocol access devices do not support channel setting functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name-Channel options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum support input Two hundred and fifty-five bytes,
one chinese character is two bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EditChannelNameDlg</source>
        <translation>Modify Channel Name</translation>
    </message>
</context>
<context>
    <name>EditClientDevDlg</name>
    <message>
        <source>Edit Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Device information is incomplete, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has exist, please comfirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text is too long (the name holds at most %1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTimeSlotWidget</name>
    <message>
        <source>Time Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close time slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time input error: Start time is later than end time, please re-enter!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each time period cannot be crossed or included!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormPage</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GB28181EditVideoChnDlg</name>
    <message>
        <source>Video channel SIP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Video channel SIP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB28181EditVideoChnDlg</source>
        <translation>Video channel SIP ID</translation>
    </message>
</context>
<context>
    <name>GB28181EditVideoInputDlg</name>
    <message>
        <source>Alarm Input SIP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Alarm input SIP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB28181EditVideoInputDlg</source>
        <translation>Alarm Input SIP ID</translation>
    </message>
</context>
<context>
    <name>HRX_Wait_Widge</name>
    <message>
        <source>Get System Config Information...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HW_Audio_Board_Input_Widget</name>
    <message>
        <source>Passive infrared light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DQS Warm Light Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DQS white light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DQS Infrared Light Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DQS infrared warm light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DQS infrared white light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal infraredlight and pwm whitelight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal infraredlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM white light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM Infrared Light Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM infrared and white light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Board Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light board type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light board opening control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light board brightness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputPasswordDlg</name>
    <message>
        <source>InputPasswordDlg</source>
        <translation>Enter Password</translation>
    </message>
    <message>
        <source>Please input user name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input user password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The added user information is incomplete, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalVideoReplayWnd</name>
    <message>
        <source>Current Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio and video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inquire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local video playback failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device to operate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockScreenWidget</name>
    <message>
        <source>LockScreenWidget</source>
        <translation>Lock Screen</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password error</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wrong password. Try again in %n second(s).</source>
        <translation>
            <numerusform>Wrong password. Try again in %n second.</numerusform>
            <numerusform>Wrong password. Try again in %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>Please enter the cloud platform registration account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember password </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local user login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform user login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud UserName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed and the password was incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logining...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MD_AudioCode_Widget</name>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G.711</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MD_AudioCollect_Widget</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Volume(1-100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Volume(1-100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume value must be between 1-100 integers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MD_FillLight_Widget</name>
    <message>
        <source>Intelligent dougle light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infrared mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White light mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillLight Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LightType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LightControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LightBrightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LightSwitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light-on sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light-off sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MD_MediaStatus_Widget</name>
    <message>
        <source>Media Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Fram Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MD_PicCapture_Widget</name>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Quality(20-100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Speed(1-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of the image quality must be between the integers of the [20-100]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of the snap speed must be between the integers of [1-2]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MD_PrivacyHide_Widget</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-click and drag to draw the occlusion area, (up to 4 areas) 
Left-click the selected area to cancel the area and reselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview is not open: the masks were not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No area is drawn: the masks were not saved (Clear removes them all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MD_TimeTitle_Widget</name>
    <message>
        <source>Left Top corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Top corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Bottom corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Buttom corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution and Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Message(^split multi-line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time and the title is a must</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MD_VideoCode_Widget</name>
    <message>
        <source>Video Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Encode Advanced Parameter Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1-200)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled by time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main stream bitrate between [%1-%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub stream bitrate between [%1-%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I frame interval between 1-200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub stream framerate can not greater than main stream framerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MD_VideoCollect_Widget</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRCUT Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color to black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black to color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRcut Delay(0-15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRcut Delay(1-15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time of Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time of Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness(0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast(0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation(0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness(0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight(0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night and day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic exposure white balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image acquisition mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizon Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corridor Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB Saturation(0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CR Saturation(0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizon migration(0-16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical migration(0-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest exposure time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AE Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AE Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daytime gain intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night gain intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWB Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWB Red Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWB Blue Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strenth Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRC Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRC End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDC Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDC CenterX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDC CenterY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDC Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super black light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Through Fog Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advaced config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRCut Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainChannelManageWidget</name>
    <message>
        <source>Video Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searched device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Network Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed: username or password is error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failure: network limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed: communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed: other errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has been disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get configuration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected from the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lack of resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit stream exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main stream disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sub stream disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a channel first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel has no device to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every channel of the NVR is in use: delete a channel first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainChannelManageWidget</source>
        <translation>Video Management</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current graphics card performance may be too low, hardware acceleration has been disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainViewConsoleForm</name>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Elect Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patroling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置点：</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Elect Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paved display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently downloading, do you want to end the download and jump to the interface?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video export tool Clipvan is not installed beside the client (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aging time reset succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aging time reset failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices in the group already exist in other policies. 
If you continue to enable all videos, conflicting devices in other policies will be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device in the policy has reached the upper limit(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device list could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are different network segment, modify these device&apos;s IP?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify different network segment devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify conflict ip devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FactoryMode
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Video Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Video Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sys.Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered with the address &quot;%2&quot;, which is no IPv4 address: not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 was not added: the address belongs to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no device page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now at %2 keeps its old address %3 in the list: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device list in %1 could not be read (%2).
The client has started without devices and has changed nothing in the file.

OK: start a new device list with the devices that can still be read;
a copy of the whole file is kept as %3.
Cancel: keep the file as it is, to restore it from a backup;
until the client starts again no device is stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device list could not be set aside (%1); the file is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new device list was started; %1 of the stored devices could still be read.
The copy of the old file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the cloud platform was lost. Logging in again...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloud platform refused the log-in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the cloud platform is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client cannot start with the session: its autostart entry %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client still starts with the session: its autostart entry %1 cannot be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device can be searched: the computer has no network connection but loopback. Add the devices by their address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device was found in the local network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainviewDeviceList</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NewGroupName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group has been added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The devices of the group could not be moved; the group keeps its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The devices of the group could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video preview permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PTZ control permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all video preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all video preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all video record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all video record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename NVR channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the aging time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HWDefRecovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory hardware restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the default recovery of hardware parameters?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reseting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dev contain humanface and licesplate funcode, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dev contain humanface funcode, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dev contain licesplate funcode, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reset the aging time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current device firmware does not support this function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the device %1 from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the factory settings of %1? All its settings will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainviewPTZWidget</name>
    <message>
        <source>Upper left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cruise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and white mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image freeze off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image freeze on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital zoom off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital zoom on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low illumination off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low illumination on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight compensation off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight compensation on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-balancing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-balancing manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White balance R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White balance B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White balance M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White balance G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tour stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line sweep start point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line sweep end point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line sweep on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line sweep off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on automatic tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off automatic tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the mode path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the mode path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipers 1 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipers 1 off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipers 2 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipers 2 off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color black and white automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide dynamic open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide dynamic off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Advanced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainviewVideoWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable talkback failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the talkback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the talkback failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeTips</name>
    <message>
        <source>The current mode is factory mode. Non-professional operations may cause equipment errors. Please choose the operating mode carefully.(Factory mode cannot log in to the cloud platform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not remind again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to normal mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyAllIPDlg</name>
    <message>
        <source>Batch Modify IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address can not be null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Subnet mask can not be null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gateway can not be null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifying device&apos;s IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyNetInfoDlg</name>
    <message>
        <source>Modify IPAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify IP-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Subnet mask can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gateway can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DNS1 can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DNS2 can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input IP address has been assigned to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not accept the new settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_ADSL_Widget</name>
    <message>
        <source>ADSL Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up ADSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two cipher inconsistencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_DDNS_Widget</name>
    <message>
        <source>DDNS Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up DDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS domain name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two cipher inconsistencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_Ethernet_Widget</name>
    <message>
        <source>Ethernet Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL NET Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal mac address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal subnet mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal gateway address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP, Gateway and Subnet mask is inconsistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal dns1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal dns2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU can only be between 576 and 1500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_GB28181_Widget</name>
    <message>
        <source>GB28181 Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28181Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heartbeat Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Heartbeat Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sub stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Stream Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Local SIP port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Two passwords are different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Regist Expires Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Heart beating cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Max heartbeat timeout times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_Meida_Widget</name>
    <message>
        <source>MediaStream Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Access Port(554,1000-65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Access Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control Port(801,1000-65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Access Port(80,1000-65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTP pack size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_NetWorkStatus_Widget</name>
    <message>
        <source>Wired Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Login Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Cloud ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud ID has been copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_PPTP_Widget</name>
    <message>
        <source>PPTP Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Transmission Unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_PlatformJoin_Widget</name>
    <message>
        <source>Platform Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Access Port(1-65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_Ptz_Widget</name>
    <message>
        <source>The length is 8-16 characters,
Must contain numbers, letters
(can not use special symbols)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudhost Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Cloudhost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syn. Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloudPassword Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Confim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length is 8-16 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must contain numbers, letters 
(can not use special symbols)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secret of the 
two inputs is inconsistent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NW_WiFi_Widget</name>
    <message>
        <source>WiFi Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up wifi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up ping monitor dogs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address of Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping time interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum timeout times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The WEP password can only be 5, 13, 16 ASCII characters, or 10, 26, 32 sixteen characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the search available WiFi access point, double click the list for automatic filling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NvrChannelRefusal</name>
    <message>
        <source>The device is not online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvif protocol access devices do not support channel setting functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtsp protocol access devices do not support channel setting functions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NvrConfigPage</name>
    <message>
        <source>Please Login Device First!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings have not been read from the device yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NvrForm</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTZCruiseEditWidget</name>
    <message>
        <source>Stay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Time(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No patrol route to choose from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preset points are available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a correct stay time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added preset points to the upper limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a preset point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTZCruiseWidget</name>
    <message>
        <source>Cruise route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking cruise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call cruise route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop cruise route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit cruise route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a cruise route</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTZLocateWidget</name>
    <message>
        <source>3D Locate Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTZOrbitEditWidget</name>
    <message>
        <source>Humanoid tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No optional track lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please finish recording track first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTZOrbitWidget</name>
    <message>
        <source>Orbit route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call orbit route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop orbit route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit orbit route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a orbit route</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTZPresetWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set watch points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call preset point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a preset point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a preset point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTZ_ADV_Widget</name>
    <message>
        <source>Scan Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black/White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B/W color auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumen Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumen On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illumination Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illumination On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camer Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Focus Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Focus Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Number(1-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set/Call Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTZ_CFG_Widget</name>
    <message>
        <source>PTZ Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Port(1-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Preset 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordModifyDlg</name>
    <message>
        <source>PasswordModifyDlg</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>Old password:</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>新密码确认：</source>
        <translation>Confirm new password:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No local user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>old password input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new password can&apos;t is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twice new password is different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify password failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify password succeed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetNumberDlg</name>
    <message>
        <source>Preset Point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PtzConfigPage</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PtzTabs</name>
    <message>
        <source>The device did not take the command (error %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAddUserDlg</name>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create a new user, has been to the maximum number of users!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create a new user, the user has been in existence!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Password cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password length is 8-16 digits, and contains at least two of uppercase, lowercase, and numbers. It cannot be q9031642 or Q9031642, which is similar to consecutive numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two input password is not the same!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password is as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a legitimate Email address, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Login Device First!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add User Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit User Fail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAuthorityUserDlg</name>
    <message>
        <source>Local Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Contrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Notify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS422 Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZContrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Load Device First!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authority change failure!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCtmIPAddressEdit</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid entry: each number is from 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QEthernetCloudPwSet</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordComfirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length is 8-16 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must contain numbers, letters(can not use special symbols)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secret of the two inputs is inconsistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Login Device First!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEditPassword</name>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QNvrWebMessageBox</name>
    <message>
        <source>QNvrWebMessageBox</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Memory allocation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is unstable, please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong cloud platform account password, please recover it with the Pavolen App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log-in server timed out, please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid random data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloud platform account is not registered, please register it with the Pavolen App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version has stopped maintenance. Please go to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the official website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to download the latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current number of previews is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current package does not support pavolen client usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The traffic package is not activated. Activate the traffic package first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not activated. Contact the administrator to activate the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient remaining data of package (less than 300M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than 7 days left in package (less than 7 days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No in use data plan, please recharge before use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSynCnfMaintainSetting</name>
    <message>
        <source>System Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover system configuration except Network settings and cloud password settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completely restore all system configuration to factory settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the NVR&apos;s settings except the network and the cloud password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore all of the NVR&apos;s settings to the factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfChannelSel</name>
    <message>
        <source>Channel Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSysCnfChannelSel</source>
        <translation>Channel Selection</translation>
    </message>
</context>
<context>
    <name>QSysCnfEthernetSetting</name>
    <message>
        <source>Multiple IP Address Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConflictSelf-adaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(500~1500)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Cloud ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud password settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting value is out of scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Subnet mask can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gateway can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Primary DNS can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Secondary DNS can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1  IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1 IP address is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2 IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2 IP address is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LAN1 IP address is the same as LAN2 IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length is 8-16 characters,
Must contain numbers, letters (can not use special symbols)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfGB28181Setting</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default NetWork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProtoCol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local SIP port(1025-65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server Port(1-65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP User Authentication ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP User Authentication Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regist Expires Date(100-100000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart beating cycle(5-3600)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max hearbeat timeout times(3-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video  channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm  input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video channel SIP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm input channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm input SIP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Local SIP port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Regist Expires Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Heart beating cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Max heartbeat timeout times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Video channel SIP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid:Alarm input SIP ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfGeneralSetting</name>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard For Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfPeripheralSetting</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being Written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caveat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formation finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formating will Erase All Data in Selected Partition,Sure to Format?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfPreviewSetting</name>
    <message>
        <source>Left-Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-Bott</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-Bott</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlying Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No overlying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlying Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlying Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlying Resolution and Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name-Channel options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Channel options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time and title must be in a different horizontal position!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum support input Two hundred and fifty-five bytes,
one chinese character is two bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings of channel %1 are still being read, please apply again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfRecordPlan</name>
    <message>
        <source>IP Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Setting to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfStreamSetting</name>
    <message>
        <source>IP Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I frame Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate(kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[1~200]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[200~8000]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Setting-Channel options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input data is not legal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings of channel %1 are still being read, please apply again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfSystemInfo</name>
    <message>
        <source>Basic Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telnet Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get more Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the Public WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan QR code Download APP,
get the device ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfTimeSetting</name>
    <message>
        <source>Date TimeZone NTP Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT)Dublin,London,Lisbon,Casablanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+01:00)Amsterdam,Berlin,Madrid,Paris,Rome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+02:00)Athens,Jerusalem,Cairo,South Africa,Warsaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+03:00)Baghdad,Kuwait,Riyadh,Moscow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+03:30)Tehran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+04:00)Caucasian standard time,Abu Dhabi,Baku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+4:30)Kabul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+05:00)in Fort Ye Catherine,Islamabad,Karachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+05:30)Mumbai,Calcutta,Madras,New Delhi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+05:45)Kathmandu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+06:00)Almaty,Colombo Dhaka,Novosibirsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+06:30)Yangon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+07:00)Bangkok,Hanoi,Jakarta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+08:00)Beijing,Kuala Lumpur,Singapore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+09:00)Osaka,Sapporo,Seoul,Tokyo,Yakutsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+09:30)Adelaide,Darwin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+10:00)Canberra,Guam,Melbourne,Sydney,Vladivostok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+11:00)Magadan,New Caledonia,Solomon Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+12:00)Oakland,Wellington,Fiji,Marshall Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+13:00)Nukualofa,the Samoa Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-12:00)on the west,Eniwetok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-11:00)Midway Islands,Samoa Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-9:00)Alaska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-8:00)Pacific time(USA and Canada),Warner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-7:00)mountain time(USA and Canada) Arizona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-6:00)Central time(USA and Canada),Mexico City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-5:00)Eastern time(U.S. and Canada),Bogota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-4:30)Caracas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-4:00)The Atlantic time(Canada),La Paz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-3:30)Newfoundland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-3:00)Brasilia,Buenos Aires,Georgetown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-2:00)In the Atlantic,ascension islands, the island of St.Helena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-1:00)The fast islands,Cape Verde Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usable DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR clock adjustment can not be less than or equal to zero!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR clock adjustment can not be greater than 60 minutes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Config Fail!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSysCnfUserSetting</name>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Locate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete online users!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a user first!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Strem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video And Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day and night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse passive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft photosensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unencrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD1,SD2,USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD1,USB,SD2 storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD2,SD1,USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD2,USB,SD1 storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB,SD1,SD2 storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB,SD2,SD1 storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locke White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incandescent lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diurnal lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm light lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tungsten lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>According To Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordDownload</name>
    <message>
        <source>prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device to operate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video is downloading, please wait for the download to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time can not be greater than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-day download is not currently supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop playback and start downloading videos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed, please download again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download is over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download finished...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no video in this time period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download finished...100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of connections has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordSchedule</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Record Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Record time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag up the time period for removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy name is too long, please enter a shorter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy is in the record, are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this strategy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device you want to delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add at least one device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add at least one video save path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough storage space to save the video file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough disk space, the video will stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - channel %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started, outside its record time now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: the save path %1 is not available or takes no files; recording goes on when it is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording to %1, %2 of %3 devices recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recording now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline: recording goes on when the device is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found: no device in the device list has this serial number, type and channel. Delete it and add the device again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (no serial number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added before the device told its serial number, and several devices could be meant: it records once its device is known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (cannot write)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its recording cannot be written to the save path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (writes nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of its recording has reached the save path for a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy &quot;%1&quot; cannot record: its save path %2 is not available or takes no files. It records again by itself when the path is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy &quot;%1&quot; cannot write the recording of %2 to %3; it tries again by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not started at start-up: none of its save paths is available with room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy %1 was not started: none of its save paths is available with room. Free some space or choose another save path, then switch it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy &quot;%1&quot; stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy &quot;%1&quot; stopped, save path %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordWnd</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high altitude parabola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inquire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front end video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio and video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of connections has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save path:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video is downloading, please stop downloading video first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local video playback failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playback data has ended and the video has been broadcast to the last time / latest time of the video on that day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get playback data, locate and play a video at a certain time on a certain day, no video at that time and no video at subsequent times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total number of playback channels is full. The number of remote playback channels supported by the current NVR model has reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote permissions, the logged in user does not have corresponding remote permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device support simultaneous playback channels number is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current number of previews is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device to operate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not connected to a hard disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video playback permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionCrossFrame</name>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrossBoundary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteCfg_Widget</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteConfigSetting</name>
    <message>
        <source>Network Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudhost Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MediaStream Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB28181 Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO Input Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humanoid detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Plate Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High altitude parabola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle shape detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account manage </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Maintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular Maintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio board input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Config [Gun-Channel]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Config [Ball-Channel]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get System Config Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting the network, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset failed(Failed to get the serial number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get System Config Information failed: the device did not answer.
Choose the page again to load it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteConfigWait</name>
    <message>
        <source>Waiting for the device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not answer in time. Please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplayCapture</name>
    <message>
        <source>prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save path:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse the catalog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunPresetDlg</name>
    <message>
        <source>Run Preset Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RunPresetDlg</source>
        <translation>Run Preset Point</translation>
    </message>
</context>
<context>
    <name>ST_StoreSet_Widget</name>
    <message>
        <source>Storage Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Recording Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ST_TimeVideo_Widget</name>
    <message>
        <source>Schedule Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap frequency(1-3600)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds per sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SY_Account_Widget</name>
    <message>
        <source>Account Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information added to the user is incomplete, please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input user password is not consistent, please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The added user has already existed, please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name or password is too long, please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the user to delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete your own user, please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the user to edit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information modifyed to the user is incomplete, please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User does not exist, please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t modify user [User Group] and [User Status], please confirm!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SY_ClockTime_Widget</name>
    <message>
        <source>Time Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize with the local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jui.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST Start Datetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST End Datetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST Offset Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal NTP server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not answer the clock setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not set its clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SY_DevLanguage_Widget</name>
    <message>
        <source>Device language settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EngLish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SY_Log_Widget</name>
    <message>
        <source>System Log Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Log Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop When Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite When Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Days(7-30)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SY_SystemMaintain_Widget</name>
    <message>
        <source>SystemMaintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SimpleRecovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simply restore device parameters(save Ethernet and password config)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FullRecovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completely restore device parameters to factory settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HWDefRecovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware default values recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Do not operate without professional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory hardware restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the device parameters (Ethernet and password settings are kept)? The device reboots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore all device parameters to the factory settings? The device reboots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the hardware default values? The device reboots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reseting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dev contain humanface and licesplate funcode, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dev contain humanface funcode, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dev contain licesplate funcode, please confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SY_TimeMaintain_Widget</name>
    <message>
        <source>Regular maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SY_VersionInfor_Widget</name>
    <message>
        <source>Mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal infraredlight and pwm whitelight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal infraredlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM white light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM Infrared Light Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM infrared and white light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive infrared light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM Warm Light Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM infrared warm light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM infrared white light board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light board type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light board brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function code Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorized Function code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Function Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number has been copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File system version has been copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleChoiceDialog</name>
    <message>
        <source>Strategy Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a strategy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmartPageFrame</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The database %1 cannot be used: %2. It was left unchanged and the program ends. Move the file away or restore it from a backup, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a settings text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.
It was left unchanged and the defaults are used.
No drive letter is mapped: scheduled recording saves nothing until the file is mended or removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoragePage</name>
    <message>
        <source>The device&apos;s record settings have not been read yet. Wait for them and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successful</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeZone</name>
    <message>
        <source>(GMT-12:00)On the west, Eniwetok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-11:00)Midway Islands, Samoa Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-10:00)Hawaii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-09:00)Alaska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-08:00)Pacific time (USA and Canada), Warner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-07:00)mountain time (USA and Canada), Arizona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-06:00)Central time (USA and Canada), Mexico City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-05:00)Eastern time (U.S. and Canada), Bogota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-04:30)Caracas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-04:00)The Atlantic time (Canada), La Paz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-03:30)Newfoundland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-03:00)Brasilia, Buenos Aires, Georgetown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-02:00)In the Atlantic, ascension islands, the island of St. Helena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-01:00)The fast islands, Cape Verde Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT)Dublin, London, Lisbon, Casablanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+01:00)Amsterdam, Berlin, Madrid, Paris, Rome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+02:00)Athens, Jerusalem, Cairo, South Africa, Warsaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+03:00)Baghdad, Kuwait, Riyadh, Moscow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+03:30)Tehran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+04:00)Caucasian standard time, Abu Dhabi, Baku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+04:30)Kabul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+05:00)in Fort Ye Catherine, Islamabad, Karachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+05:30)Mumbai, Calcutta, Madras, New Delhi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+05:45)Kathmandu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+06:00)Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+06:30)Yangon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+07:00)Bangkok, Hanoi, Jakarta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+08:00)Beijing, Kuala Lumpur, Singapore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+09:00)Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+09:30)Adelaide, Darwin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+10:00)Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+11:00)Magadan, New Caledonia, Solomon Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+12:00)Oakland, Wellington, Fiji, Marshall Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+13:00)Nukualofa, the Samoa Islands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoForm</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording time is too short. Please stop after 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel does not support intercom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No intercom permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not support audio!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable talkback failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the talkback failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mainstream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync.time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device refused the user name or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not answer. Trying again...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video could not be opened. Trying again...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free space on the disk to record in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording stopped: the file could not be written (the disk is full or refuses files). Saved so far: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording stopped: the stream was lost and the recording could not go on. Saved so far: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoFormConsole</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoRecordStatus</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewHelpDlg</name>
    <message>
        <source>ViewHelpDlg</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Cloud platform registration account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account registered through Pavolen APP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Mobile phone number registration (enter mobile phone number);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Email registration (enter email);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. WeChat registration (enter the user name, log in to Pavolen APP through WeChat and click [My] to view the user name, enter the account management to set the password);</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchPresetDlg</name>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch postion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please select a preset point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekPeriods</name>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ptzcruiseeditwidget</name>
    <message>
        <source>AddOrbitDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Cruise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddPreset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recordAddDevicesDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Add Record Device</translation>
    </message>
    <message>
        <source>Add Record Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold down the CTRL key to select more, press CTRL+A to select all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 20 devices are allowed to be added to a single strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other strategy have been added!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recordAdvanceConfigDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Advanced Configuration</translation>
    </message>
    <message>
        <source>Advanced Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the old video when it&apos;s full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the video when it&apos;s full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> File config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single File time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add at least one video save path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
