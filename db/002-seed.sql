-- Rows every installation starts with. The full data reset keeps Emp 1-4,
-- Goods 1-10, Member 1-8 and the RStatus row with RIndex 0; the generators
-- start above them.

INSERT INTO RGlobal (RName, RCount, RHeight, X, Y, XD, YD, ViewOpt, Comport, AutoSleep,
  SleepTime, RestTime, CloseTime, Melody, Voice, SaveDay, DelMode, SPriority,
  RestCnt, SleepCnt, RestNow, SleepNow, PCOn, PCTime, OptionLeft, OptionTop,
  TimeLeft, TimeTop, TimeWidth, TimeHeight, StatusLeft, StatusTop, StatusWidth,
  StatusHeight, ROrder, Sat, Sun, RestOut, SignalSend, Net)
VALUES ('', 0, 160, 1, 1, 1, 1, 0, 'COM1', 2,
  '22:00:00', '10:00:00', '10:00:00', 1, 1, 2, 11, 2,
  0, 0, 0, 0, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 1, 36,
  1, 268, 0, 0, 1, 375, 160,
  300, 2, 1, 2, 180, 2, 2);

-- Operator accounts 1-4. Passwords are stored hashed; the factory passwords
-- are listed in the README and are meant to be changed at installation.
INSERT INTO Emp (Seq, ID, Pass, Name) VALUES (1, '관리자', '$pbkdf2-sha256$600000$SG4+kzxKQwPssp9cQNN5CA==$RFOyNOnWRpa5sGO459TOxCNoVZU2j5ykUTvuFG1kO6k=', '관리자');
INSERT INTO Emp (Seq, ID, Pass, Name) VALUES (2, '카운터', '$pbkdf2-sha256$600000$tllZ6U+LCnDFwjk02lHAyg==$joEf5P4q0DlUUPlCMlu+QWGyCnhAl7U6VnWM8evIlIU=', '카운터');
INSERT INTO Emp (Seq, ID, Pass, Name) VALUES (3, '설치기사', '$pbkdf2-sha256$600000$vCCY3DWSoAyuo54qgkiOPg==$q6s51vZvmdGRZmRyI3ZiFVdiyc0c6Qa140UJX/+II1I=', '설치기사');
INSERT INTO Emp (Seq, ID, Pass, Name) VALUES (4, '대표', '$pbkdf2-sha256$600000$nlW85+G6TbGXH6jqWVubDw==$vYB5K2Ach6H9IrYJ6hw495kcMxoCx0+KXdTVn/meo3Y=', '대표');

-- Goods 1-8 name the in-types and closing codes for the sales ledger; 9-10 are reserved.
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (1, '대실', 0, 0, 1, '');
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (2, '숙박', 0, 0, 1, '');
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (3, '장기숙박', 0, 0, 1, '');
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (4, '대실취소', 0, 0, 1, '');
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (5, '숙박취소', 0, 0, 1, '');
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (6, '장기취소', 0, 0, 1, '');
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (7, '대실교체', 0, 0, 1, '');
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (8, '숙박교체', 0, 0, 1, '');
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (9, '예비', 0, 0, 1, '');
INSERT INTO Goods (Seq, Name, InPrice, OutPrice, Mode, Etc) VALUES (10, '예비', 0, 0, 1, '');

INSERT INTO Member (Seq, Name, Tel, CarNum, Point, Etc, Net) VALUES (1, '예비1', '', '', 0, '', 0);
INSERT INTO Member (Seq, Name, Tel, CarNum, Point, Etc, Net) VALUES (2, '예비2', '', '', 0, '', 0);
INSERT INTO Member (Seq, Name, Tel, CarNum, Point, Etc, Net) VALUES (3, '예비3', '', '', 0, '', 0);
INSERT INTO Member (Seq, Name, Tel, CarNum, Point, Etc, Net) VALUES (4, '예비4', '', '', 0, '', 0);
INSERT INTO Member (Seq, Name, Tel, CarNum, Point, Etc, Net) VALUES (5, '예비5', '', '', 0, '', 0);
INSERT INTO Member (Seq, Name, Tel, CarNum, Point, Etc, Net) VALUES (6, '예비6', '', '', 0, '', 0);
INSERT INTO Member (Seq, Name, Tel, CarNum, Point, Etc, Net) VALUES (7, '예비7', '', '', 0, '', 0);
INSERT INTO Member (Seq, Name, Tel, CarNum, Point, Etc, Net) VALUES (8, '예비8', '', '', 0, '', 0);

INSERT INTO RStatus (RIndex, Status, InType, DoorClose, Comm, ESeq, RAction, TotalMoney, OutMoney, InMoney)
VALUES (0, 0, 0, 1, 0, 0, 0, 0, 0, 0);

SET GENERATOR Gen_Emp TO 4;
SET GENERATOR Gen_Goods TO 10;
SET GENERATOR Gen_Member TO 8;
